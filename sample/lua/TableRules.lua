-- The rules of the sample's card game, which know nothing of the table's view. Four seats take turns, seat 1 first,
-- then 2, 3 and 4. A card may go on the pile when it has the top card's colour or number; a seat that has none draws
-- one, and its turn ends. Whoever plays their last card wins.

local COLOURS, NUMBERS, COPIES, DEALT = 4, 10, 2, 7
local NUMBER_FACE = 10 -- a number card's type is colour * 100 + 10 + its number

local Rules = {}
Rules.__index = Rules

local function TypeOf(colour, number) return colour * 100 + NUMBER_FACE + number end
function Rules.ColourOf(cardType) return cardType // 100 end
function Rules.NumberOf(cardType) return cardType % 100 - NUMBER_FACE end

-- A small generator of our own, so that a seed gives the same game on every machine.
local function Generator(seed)
    local state = seed
    return function(n)
        state = (state * 1103515245 + 12345) % 2147483648
        return state % n + 1
    end
end

--- A new game: the deck shuffled by `seed`, seven cards dealt to each seat, and the first card of the pile.
function Rules.New(seed)
    local game = setmetatable({hands = {{}, {}, {}, {}}, seat = 1, nextUid = 1, deck = {}}, Rules)
    local random = Generator(seed)
    for colour = 1, COLOURS do
        for number = 0, NUMBERS - 1 do
            for _ = 1, COPIES do game.deck[#game.deck + 1] = TypeOf(colour, number) end
        end
    end
    for i = #game.deck, 2, -1 do
        local j = random(i)
        game.deck[i], game.deck[j] = game.deck[j], game.deck[i]
    end
    for _ = 1, DEALT do
        for seat = 1, 4 do game:Take(seat) end
    end
    game.top = table.remove(game.deck)
    return game
end

--- Moves the next card of the deck into the seat's hand and returns it, {uid, type}; nil when the deck is empty.
function Rules:Take(seat)
    local cardType = table.remove(self.deck)
    if not cardType then return nil end
    local card = {uid = self.nextUid, type = cardType}
    self.nextUid = self.nextUid + 1
    table.insert(self.hands[seat], card)
    return card
end

function Rules:CanPlay(cardType)
    return Rules.ColourOf(cardType) == Rules.ColourOf(self.top) or Rules.NumberOf(cardType) == Rules.NumberOf(self.top)
end

function Rules:Find(seat, uid)
    for i, card in ipairs(self.hands[seat]) do
        if card.uid == uid then return i, card end
    end
end

--- The uids of the seat's cards that may be played now.
function Rules:Playable(seat)
    local uids = {}
    for _, card in ipairs(self.hands[seat]) do
        if self:CanPlay(card.type) then uids[#uids + 1] = card.uid end
    end
    return uids
end

--- Puts the card on the pile; true when that was the seat's last card.
function Rules:Play(seat, uid)
    local i, card = self:Find(seat, uid)
    table.remove(self.hands[seat], i)
    self.top = card.type
    return #self.hands[seat] == 0
end

function Rules:EndTurn()
    self.seat = self.seat % 4 + 1
end

return Rules
