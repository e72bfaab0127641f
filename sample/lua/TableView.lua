-- The sample's card table: four seats, the local player at the bottom. The rules are in TableRules; this view deals,
-- flies the cards and answers the table's questions. The other three seats choose through the bots' tree, whose tasks
-- ask the same questions.

local Rules = require "TableRules"

local SEED = 7
local LOCAL = 1
local NAMES = {"You", "East", "North", "West"}
local DEAL_MS = 1300
local BOT_TREE, BOT_TREE_ID = "Bots/Bot.tree", 1
local HEART, HEART_HIT = "Assets/Res/Fx/Table/Heart.prefab", "Assets/Res/Fx/Table/HeartHit.prefab"
-- Ids of the table's effects, clear of the ones that the welcome window takes.
local FIRST_EFFECT_ID = 100000

local TableView = {path = "Assets/Res/UI/Table.prefab"}

local function Once(ms, action) TickMgr.RegisterTick(function() action() end, ms, EnumTickType.Once) end

-- Sevens in the local hand wear the mirror, to show a buff. The other hands are face down, and a buff would give away
-- what they hold.
local function BuffsOf(seat, cardType)
    return seat == LOCAL and Rules.NumberOf(cardType) == 7 and {[EnumBuff.Mirror] = true} or {}
end

function TableView:OnOpen()
    local mgr = CardTableMgr.Instance
    self.mgr = mgr
    mgr:SetCourseViewInfo("CardFront_0", "card_back", "card_back_other", 1.5, false, false)
    self.hands, self.views = {}, {}
    for seat = 1, 4 do
        self.hands[seat] = mgr.transform:Find("Seat" .. seat):GetComponent(PlayerTable)
        self.hands[seat]:RegistPlayerTab(seat)
        self.views[seat] = mgr.transform:Find("View" .. seat):GetComponent(PlayerView)
        self.views[seat]:RegistPlayerview(seat)
    end
    local lastId = FIRST_EFFECT_ID
    FXEffectManager.Instance:SetGetInstanceIdFunc(function()
        lastId = lastId + 1
        return lastId
    end)
    CardTableMgr.RegistLuaGameplayInterface(function(name, ...)
        local answer = self[name]
        if answer then return answer(self, ...) end
    end)

    self.effect = CardTableMgr.GetCardEffectIns()
    self:StartBots()
    self.game = Rules.New(SEED)
    self.colour = Rules.ColourOf(self.game.top)
    self:Deal()
    self.status:SetValue("Dealing")
    Once(DEAL_MS, function() mgr:RandomCard2Table(self.game.top) end)
end

-- The cards fly out of the pile one by one, and each hand lays itself out when its last card is there; the local hand
-- sorts itself. The first card of the pile follows.
function TableView:Deal()
    for i = 1, #self.game.hands[1] do
        for seat = 1, 4 do
            local card = self.game.hands[seat][i]
            self.hands[seat]:InitOneCard2Table(card.type, seat, BuffsOf(seat, card.type), card.uid)
        end
    end
end

function TableView:BeginTurn()
    local seat = self.game.seat
    for other = 1, 4 do self.views[other]:TurnLeave() end
    self.views[seat]:BeginCountDown()
    if seat == LOCAL then
        local playable = self.game:Playable(LOCAL)
        local marks = {}
        for _, uid in ipairs(playable) do marks[uid] = true end
        self.hands[LOCAL]:HighlightCard(marks, false)
        self.status:SetValue(#playable > 0 and "Your turn: play a card" or "Your turn: nothing fits, draw a card")
    else
        self.status:SetValue(NAMES[seat] .. " is thinking")
        GameplayBehaviorTreeMgr.Instance:RunBehaviorTree(BOT_TREE_ID, false, false)
    end
    self.waiting = seat
end

-- The tree's tasks call these functions for the seat whose turn it is, and they answer through the table's questions:
-- a bot plays the first card of its hand that the table lets it play, and draws when there is none.
function TableView:StartBots()
    local bots = GameplayBehaviorTreeMgr.Instance
    bots:DoLoadBehavior(BOT_TREE_ID, BOT_TREE)
    local tasks = ZibPlayInterfaceMgr.Instance
    tasks:RegistInterface("CheckCardCanPlay", function() return self:BotChoice() ~= nil end)
    tasks:RegistInterface("DoPlayCard", function() return self:TryPlayCard(self.waiting, self:BotChoice()) end)
    tasks:RegistInterface("DoDrawCard", function()
        self:Draw(self.waiting)
        return true
    end)
end

function TableView:BotChoice()
    local seat = self.waiting
    for _, card in ipairs(self.game.hands[seat]) do
        if self:CanPlayCard(seat, card.uid) then return card.uid end
    end
end

function TableView:EndLocalChoice()
    if self.waiting ~= LOCAL then return end
    for _, card in ipairs(self.hands[LOCAL]:GetHandCard()) do card.IsHighlight = false end
end

-- The card flies to the pile, and reports its landing as "OnStateAnimEnd" 1: no timeline shows this play.
function TableView:Play(seat, uid)
    self:EndLocalChoice()
    self.waiting = nil
    local _, played = self.game:Find(seat, uid)
    print(string.format("%s play %d", NAMES[seat], played.type))
    self.won = self.game:Play(seat, uid)
    self:ShowPlay(seat, uid, played.type)
    self.hands[seat]:PlayCard(uid, false, true, false, false, false)
    self.status:SetValue(NAMES[seat] .. " played")
    -- A zero from another seat comes with a heart for the local player.
    if seat ~= LOCAL and Rules.NumberOf(played.type) == 0 then
        self.mgr:PlayInteractiveEffect(HEART, HEART_HIT, seat, LOCAL)
    end
end

-- A draw of one card, which reports its end as "OnStateAnimEnd" 2.
function TableView:Draw(seat)
    self:EndLocalChoice()
    self.waiting = nil
    local card = self.game:Take(seat)
    if not card then
        print(NAMES[seat] .. " pass")
        return self:NextTurn()
    end
    print(NAMES[seat] .. " draw")
    self.status:SetValue(NAMES[seat] .. " drew")
    self.hands[seat]:CatchOneCard2Hands(card.type, 0, seat, BuffsOf(seat, card.type), card.uid, 1, true,
        MoveToTableType.PipeToHand, "", 0, 0, false, EnumCatchCardCause.eNormal, false)
    self.effect:PlayForceAddCardEffect(seat, 1, EnumCatchCardCause.eNormal, self.colour)
end

function TableView:NextTurn()
    self.game:EndTurn()
    self:BeginTurn()
end

function TableView:Finish()
    local seat = self.game.seat
    for other = 1, 4 do self.views[other]:TurnLeave() end
    self.status:SetValue(seat == LOCAL and "You win!" or NAMES[seat] .. " wins")
    print("Winner: " .. NAMES[seat])
    local losers = {}
    for other = 1, 4 do
        if other ~= seat then losers[#losers + 1] = other end
    end
    self.effect:PlayFinishEffect({seat}, losers, seat, seat == LOCAL, seat == LOCAL, false, false, false, {})
end

-- The table's effects, which its timelines play: the turn marker in the played colour, and the new colour when the
-- colour in play changes.
function TableView:ShowPlay(seat, uid, cardType)
    local colour = Rules.ColourOf(cardType)
    self.effect:PlayDiscardEffect(uid, cardType, colour, seat, seat % 4 + 1, true, false, 0, {}, "", 0, {1, 2, 3, 4})
    if colour ~= self.colour then
        self.effect:PlayChooseColorEffect(colour, cardType, seat, false, 0, {}, {1, 2, 3, 4})
    end
    self.colour = colour
end

function TableView:OnDraw()
    if self.waiting == LOCAL then self:Draw(LOCAL) end
end

-- The table's questions.

function TableView:IsPlayerTurn(seat) return self.waiting == seat end
function TableView:CanPlayCard(seat, uid)
    local _, card = self.game:Find(seat, uid)
    return card ~= nil and self.game:CanPlay(card.type)
end
function TableView:TryPlayCard(seat, uid)
    if self.waiting ~= seat or not self:CanPlayCard(seat, uid) then return false end
    self:Play(seat, uid)
    return true
end

-- The timelines' word that their effects have shown.
function TableView:OnColourShown() print("Colour shown") end
function TableView:OnFinishShown() print("Finish shown") end

-- Without a kind, the first card has landed; 1, a played card has; 2, a drawn one.
function TableView:OnStateAnimEnd(kind, cause)
    print("OnStateAnimEnd " .. tostring(kind) .. (cause and " " .. cause or ""))
    if kind == nil then return self:BeginTurn() end
    if kind == EnumRoomAnimType.ePlayCard then
        if self.won then return self:Finish() end
        self:NextTurn()
    elseif kind == EnumRoomAnimType.eAddCard then
        self:NextTurn()
    end
end

return TableView
