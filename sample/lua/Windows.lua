-- The least that a game needs on its side of the UI framework. A view is a table with a `path` and an `OnOpen` method.
-- Each entry of its template's binding lists becomes a property object of the view, or calls the method of that name.
-- An entry that cannot be connected is logged and left out, and the window opens without it.

local Windows = {}

local opening = {}
local lastId = 0

local function Skip(view, widget, what)
    Debugger.LogError(string.format("%s: %s: %s", view.path, widget.name, what))
end

local function Connect(view, meta)
    -- All the events of a widget arrive with its one key, so one method of the view hears them all, and tells them
    -- apart by their values.
    local handlers = {}
    for _, widget in ipairs(meta.BindElements) do
        for _, entry in ipairs(widget.m_UIBindInfo.m_Properties) do
            local key = entry.PropertyKey
            if not UIFoundationDynamic.CheckLuaFunc(entry) then
                local adder = UIFoundationDynamic.luaProp[entry.PropType]
                if adder then
                    view[entry.Key] = meta[adder](meta, key, entry.PropType)
                else
                    Skip(view, widget, '"' .. entry.Key .. '" is not connected: scripts do not set this kind')
                end
            elseif type(view[entry.Key]) ~= "function" then
                Skip(view, widget, '"' .. entry.Key .. '" is not connected: the view has no method of that name')
            elseif handlers[key] and handlers[key].name ~= entry.Key then
                Skip(view, widget, string.format('"%s" is not connected: "%s" hears all the events of this widget',
                    entry.Key, handlers[key].name))
            else
                handlers[key] = {name = entry.Key, handler = view[entry.Key]}
            end
        end
    end
    meta:AttachLuaFunction(function(key, _, ...)
        local connected = handlers[key]
        if connected then connected.handler(view, ...) end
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
