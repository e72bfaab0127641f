-- A count that outlives the program, in the local database.

local TABLE, KEY = "counters", "clicks"

local Clicks = {}

local db
local count

function Clicks.Load(onLoaded)
    db = LocalDB.Inst
    db:CreateDB(1)
    db:EnsureTable(TABLE, "key")
    db:OpenDB()
    db:QueryKey(TABLE, KEY, function(record)
        count = record and tonumber(record.data) or 0
        onLoaded(count)
    end)
end

function Clicks.Add()
    count = count + 1
    local record = DBKDItem(KEY, tostring(count))
    db:DoTransaction(function(transaction) transaction:Replace(TABLE, record) end)
    return count
end

return Clicks
