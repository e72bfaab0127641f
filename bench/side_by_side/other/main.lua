-- The same scenes as zib/, for the other engine: BENCH_SCENE=static, sprites or switch (with BENCH_IMAGES pictures),
-- BENCH_FRAMES frames at 60 a second.

local SPRITES = 1000
local GRID_STEP = 8
local PERIOD = 1 / 60
local scene = os.getenv("BENCH_SCENE") or "static"
local frames = tonumber(os.getenv("BENCH_FRAMES") or "600")
local images = tonumber(os.getenv("BENCH_IMAGES") or "") or 100
local frame, nextFrame = 0, 0
local hills, spark, font
local shown = {}

function love.load()
    hills = love.graphics.newImage("Hills.png")
    spark = love.graphics.newImage("Spark.png")
    font = love.graphics.newFont(40)
    love.graphics.setBackgroundColor(0x14 / 255, 0x1A / 255, 0x2E / 255)
    for i = 1, images do shown[i] = spark end
    nextFrame = love.timer.getTime()
end

function love.update()
    frame = frame + 1
    if frame > frames then love.event.quit() end
    if scene == "switch" then
        local i = frame % images + 1
        shown[i] = shown[i] == spark and hills or spark
    end
    nextFrame = nextFrame + PERIOD
    local wait = nextFrame - love.timer.getTime()
    if wait > 0 then love.timer.sleep(wait) else nextFrame = love.timer.getTime() end
end

local function DrawGrid()
    local columns = math.floor(1280 / GRID_STEP)
    local size = GRID_STEP - 1
    for i = 1, images do
        local picture = shown[i]
        local column, row = (i - 1) % columns, math.floor((i - 1) / columns)
        love.graphics.draw(picture, column * GRID_STEP, row * GRID_STEP, 0, size / picture:getWidth(),
            size / picture:getHeight())
    end
end

function love.draw()
    love.graphics.draw(hills, 640 - 280, 360 - 60 - 130)
    love.graphics.setFont(font)
    love.graphics.setColor(0xF4 / 255, 0xF1 / 255, 0xEA / 255)
    love.graphics.printf("A screen that does not change", 240, 360 + 120 - 25, 800, "center")
    love.graphics.setColor(1, 1, 1)
    if scene == "switch" then return DrawGrid() end
    if scene ~= "sprites" then return end
    for i = 1, SPRITES do
        local angle = frame * 0.02 + i
        local radius = 40 + (i % 300)
        love.graphics.draw(spark, 640 + math.cos(angle) * radius * 1.6 - 16, 360 - math.sin(angle) * radius - 16)
    end
end
