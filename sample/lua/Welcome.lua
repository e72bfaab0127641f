-- The sample's one window.

local Clicks = require "Clicks"
local TableView = require "TableView"
local Windows = require "Windows"

local TITLE = "Hello, Zib"
local CLICKS_PER_BAR = 10
local COUNTDOWN_SECONDS = 5 * 60

local Welcome = {path = "Assets/Res/UI/Welcome.prefab"}

function Welcome:OnOpen()
    print(TITLE)
    self.title:SetValue(TITLE)
    self.picture:SetValue("UI/Hills.png")
    self.clock:SetValue(COUNTDOWN_SECONDS)
    self.canClick:SetValue(false)
    Clicks.Load(function(count)
        self:ShowCount(count)
        self.canClick:SetValue(true)
    end)
end

function Welcome:OnClick(button)
    local count = Clicks.Add()
    self:ShowCount(count)
    SoundManager.freeSoundGroup:PlayOneShot2DSound("Sounds/Click.wav", SoundEventPriority.NORMAL)

    -- The count serves as the effect's id, which has to be new.
    FXEffectManager.Instance:LoadFX(count, "Fx/Sparks.prefab", button, Vector3.zero, Vector3.zero, Vector3.one, 0,
        function(id, effect) effect:GetComponent(EffectAutoDestroy):InitData(id) end)
end

--- Opens the card table over this window.
function Welcome:OnTable()
    Windows.Open(TableView, function() end)
end

function Welcome:ShowCount(count)
    print("Clicks: " .. count)
    self.count:SetValue("Clicks so far: " .. count)
    self.progress:SetValue(count % CLICKS_PER_BAR, CLICKS_PER_BAR, 0.3)
end

return Welcome
