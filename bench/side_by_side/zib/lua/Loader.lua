-- Two scenes to time against another engine: BENCH_SCENE=static shows a picture and a caption that never change;
-- BENCH_SCENE=sprites also moves 1,000 small pictures on circles, each of them from Lua in every frame.

local SPRITES = 1000
local scene = os.getenv("BENCH_SCENE") or "static"
local ready = false

local function MoveSprites(canvas, template)
    local dots = {}
    for i = 1, SPRITES do
        dots[i] = GameObject.Instantiate(template, canvas).transform
    end
    local frame = 0
    TickMgr.RegisterUpdateTick(function()
        frame = frame + 1
        for i = 1, SPRITES do
            local angle = frame * 0.02 + i
            local radius = 40 + (i % 300)
            dots[i].anchoredPosition = Vector2(math.cos(angle) * radius * 1.6, math.sin(angle) * radius)
        end
    end, EnumTickType.Loop)
end

ResourceManager.Instance:GetAsset("Bench/Stage.prefab", "Bench", function(template)
    local stage = GameObject.Instantiate(template).transform
    Zidare.DoFadeZidareUI()
    local canvas = stage:Find("Canvas")
    if scene ~= "sprites" then
        ready = true
        return
    end
    ResourceManager.Instance:GetAsset("Bench/Dot.prefab", "Bench", function(dot)
        MoveSprites(canvas, dot)
        ready = true
    end)
end)

return function() return ready end
