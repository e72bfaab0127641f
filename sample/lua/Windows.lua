-- The least that a game needs on its side of the UI framework. A view is a table with a `path` and an `OnOpen` method.
-- Each entry of its template's binding lists becomes a property object of the view, or calls the method of that name.
-- An entry that cannot be connected is logged and left out, and the window opens without it.

local Windows = {}

local opening = {}
local lastId = 0

-- How many values each event brings. All the events of a widget arrive with its one key, so this is what tells them
-- apart; those that are not listed bring nothing.
local VALUES = {
    [DynamicPropertyType.Click] = 1,
    [DynamicPropertyType.OnValueChange] = 2,
    [DynamicPropertyType.OnDrag] = 1,
    [DynamicPropertyType.OnInputValueChanged] = 1,
    [DynamicPropertyType.OnDropdownChanged] = 1,
    [DynamicPropertyType.AnimCustomEvent] = 1,
}

local function Brings(widget, kind)
    if kind == DynamicPropertyType.Click and widget:GetType() == UITabButton then return 0 end
    return VALUES[kind] or 0
end

local function Skip(view, widget, what)
    Debugger.LogError(string.format("%s: %s: %s", view.path, widget.name, what))
end

local function Connect(view, meta)
    -- For each widget's key, its handlers by the number of values that their events bring.
    local handlers = {}
    for _, widget in ipairs(meta.BindElements) do
        for _, entry in ipairs(widget.m_UIBindInfo.m_Properties) do
            if UIFoundationDynamic.CheckLuaFunc(entry) then
                local count = Brings(widget, entry.PropType)
                local byCount = handlers[entry.PropertyKey] or {}
                handlers[entry.PropertyKey] = byCount
                local handler = view[entry.Key]
                if type(handler) ~= "function" then
                    handler = nil
                    Skip(view, widget, '"' .. entry.Key .. '" is not connected: the view has no method of that name')
                end
                -- An event without a handler keeps its place, so that it reaches no other.
                local taken = byCount[count]
                if taken then
                    Skip(view, widget, string.format('"%s" and "%s" are not connected: their events bring alike',
                        taken.name, entry.Key))
                    taken.handler = nil
                else
                    byCount[count] = {name = entry.Key, handler = handler}
                end
            else
                local adder = UIFoundationDynamic.luaProp[entry.PropType]
                if adder then
                    view[entry.Key] = meta[adder](meta, entry.PropertyKey, entry.PropType)
                else
                    Skip(view, widget, '"' .. entry.Key .. '" is not connected: scripts do not set this kind')
                end
            end
        end
    end
    meta:AttachLuaFunction(function(key, _, ...)
        local connected = (handlers[key] or {})[select("#", ...)]
        if connected and connected.handler then connected.handler(view, ...) end
    end)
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
