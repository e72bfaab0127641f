-- The least that a game needs on its side of the UI framework. A view is a table with a `path` and an `OnOpen` method.
-- Each entry of its template's binding lists becomes a property object of the view, or calls the method of that name.

local Windows = {}

local opening = {}
local lastId = 0

local function Connect(view, meta)
    local handlers = {}
    for _, widget in ipairs(meta.BindElements) do
        for _, entry in ipairs(widget.m_UIBindInfo.m_Properties) do
            if type(view[entry.Key]) == "function" then
                handlers[entry.PropertyKey] = view[entry.Key]
            else
                local add = meta[UIFoundationDynamic.luaProp[entry.PropType]]
                view[entry.Key] = add(meta, entry.PropertyKey, entry.PropType)
            end
        end
    end
    meta:AttachLuaFunction(function(key, _, ...) handlers[key](view, ...) end)
end

function LoadWidgetOkCallback(window, id)
    local view, onOpen = table.unpack(opening[id])
    opening[id] = nil
    local foundation = window:GetUIFoundation()
    foundation:SetOwnerId(view.path)
    Connect(view, foundation:AddMeta(0))
    window:SetActive(true)
    view:OnOpen()
    onOpen()
end

--- Puts up the camera and the canvas that windows open on.
function Windows.Init(onReady)
    UIManager.RegLuaGlobalFunctions()
    ResourceManager.Instance:GetAsset("UI/Stage.prefab", "Windows", function(template)
        local stage = GameObject.Instantiate(template).transform
        UIManager.SetMainCamera(stage:Find("Camera"):GetComponent(Camera))
        UIManager.Instance.CommonUIRoot = stage:Find("Canvas")
        onReady()
    end)
end

function Windows.Open(view, onOpen)
    lastId = lastId + 1
    opening[lastId] = {view, onOpen}
    UIDefine.GenerateUIData(lastId, view.path)
    UIManager.LoadWidget(lastId, lastId, view.path)
end

return Windows
