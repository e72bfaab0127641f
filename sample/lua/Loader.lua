-- The client requires this module once the launcher is done, and calls the function that it returns in every frame
-- until that answers true.

local Windows = require "Windows"
local Welcome = require "Welcome"

function GetAndroidQualityLevel() return QualityLevel.High end

local isOpen = false
Windows.Init(function()
    Windows.Open(Welcome, function()
        Zidare.DoFadeZidareUI()
        isOpen = true
    end)
end)

return function() return isOpen end
