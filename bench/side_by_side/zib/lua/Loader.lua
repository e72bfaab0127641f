-- Scenes to time against another engine: BENCH_SCENE=static shows a picture and a caption that never change;
-- BENCH_SCENE=sprites also moves 1,000 small pictures on circles, each of them from Lua in every frame;
-- BENCH_SCENE=switch shows BENCH_IMAGES small pictures in a grid and switches the picture of one of them each frame.
-- It prints the frame of its first call and the frame in which the first template arrived; with BENCH_QUIT set, it
-- quits then.

local SPRITES = 1000
local GRID_STEP = 8
local scene = os.getenv("BENCH_SCENE") or "static"
local images = tonumber(os.getenv("BENCH_IMAGES") or "") or 100
local ready = false
local calledAt = Time.frameCount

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

local function SwitchOne(canvas, template, other)
    local columns = 1280 // GRID_STEP
    local dots = {}
    for i = 1, images do
        local dot = GameObject.Instantiate(template, canvas).transform
        local column, row = (i - 1) % columns, (i - 1) // columns
        dot.sizeDelta = Vector2(GRID_STEP - 1, GRID_STEP - 1)
        dot.anchoredPosition = Vector2(column * GRID_STEP - 636, 356 - row * GRID_STEP)
        dots[i] = dot:GetComponent(Image)
    end
    local spark = dots[1].sprite
    local frame = 0
    TickMgr.RegisterUpdateTick(function()
        frame = frame + 1
        local dot = dots[frame % images + 1]
        dot.sprite = dot.sprite == spark and other or spark
    end, EnumTickType.Loop)
end

ResourceManager.Instance:GetAsset("Bench/Stage.prefab", "Bench", function(template)
    print(string.format("first call at frame %d, template at frame %d", calledAt, Time.frameCount))
    if os.getenv("BENCH_QUIT") then
        ready = true
        return Application.Quit()
    end
    local stage = GameObject.Instantiate(template).transform
    Zidare.DoFadeZidareUI()
    local canvas = stage:Find("Canvas")
    if scene == "static" then
        ready = true
        return
    end
    ResourceManager.Instance:GetAsset("Bench/Dot.prefab", "Bench", function(dot)
        if scene == "sprites" then
            MoveSprites(canvas, dot)
        else
            SwitchOne(canvas, dot, canvas:Find("Picture"):GetComponent(Image).sprite)
        end
        ready = true
    end)
end)

return function() return ready end
