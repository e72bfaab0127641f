#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/pool.h"
#include "platform/reflect/fwd.h"
#include "platform/reflect/value.h"

namespace zib {

/// Who holds an asset: a text, compared by value, or any object, compared by identity even once it is destroyed.
using Owner = kiln::Value;

/// What is kept for each owner, in the order in which the owners came. Owners come and go with every card, so the
/// entries are taken from the pool, where those of an owner that has gone serve the next one. The lists kept in them
/// take a `PoolAllocator` as well.
template <class T>
using OwnerMap = kiln::OrderedMap<Owner, T, std::hash<Owner>, kiln::PoolAllocator<std::pair<const Owner, T>>>;

/// A load ended after its owner had given it back. Callers ignore it.
struct ResourceCancelException : kiln::Error {
    using Error::Error;
};

/// A script's request that failed, with where the script asked and what for. It is logged beside the failure itself,
/// which names a bundle and not the script's line.
struct AssetRequestError : kiln::Error {
    using Error::Error;
};

/// One reference, for diagnostics.
struct OwnerReference {
    static void Describe(kiln::Class<OwnerReference>& type);

    Owner owner;
    int32_t id = 0;
};

/// By bundle name.
using ReferenceDict = std::map<std::string, std::vector<OwnerReference>>;

/// The references that owners hold on one thing, each under an id of its own.
class OwnerReferences {
public:
    /// `request` is the id of the request for which the reference is taken; that of a dependency differs from `id`.
    void Add(const Owner& owner, int32_t id, int32_t request);
    /// Takes off the owner's reference for `request`, or else its oldest. False when it has none, with an error that
    /// calls the thing `name`.
    bool DestroyReference(const Owner& owner, std::string_view name, int32_t request = 0);

    bool Holds(const Owner& owner, int32_t id) const;
    bool IsEmpty() const { return m_Holders == 0; }
    /// By owner, in the order in which they came, and the oldest first.
    std::vector<OwnerReference> Snapshot() const;

private:
    struct Id {
        int32_t id;
        int32_t request;
    };
    using Ids = std::vector<Id, kiln::PoolAllocator<Id>>;
    struct RefData {
        Ids internalRefList;  ///< The oldest first.
    };

    const RefData* FindRefData(const Owner& owner) const { return FindIn(m_ByOwner, owner); }
    void ForgetFormerOwners();

    OwnerMap<RefData> m_ByOwner;
    size_t m_Holders = 0;
};

}  // namespace zib
