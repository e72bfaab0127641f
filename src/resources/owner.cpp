#include "resources/owner.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

/// Former owners are remembered to tell a second release from a stranger's. On a bundle that stays for the whole run
/// they would pile up without a limit.
constexpr size_t kMostFormerOwners = 32;
/// An owner mostly holds a few references on one bundle, such as the faces of one card: room for them at once.
constexpr size_t kFewReferences = 4;

}  // namespace

void OwnerReferences::Add(const Owner& owner, int32_t id, int32_t request) {
    if (m_ByOwner.size() > 2 * m_Holders + kMostFormerOwners) ForgetFormerOwners();
    Ids& ids = m_ByOwner[owner].internalRefList;
    if (ids.empty()) {
        ++m_Holders;
        ids.reserve(kFewReferences);
    }
    ids.push_back({id, request});
}

bool OwnerReferences::DestroyReference(const Owner& owner, std::string_view name, int32_t request) {
    if (!FindRefData(owner)) {
        kiln::Log::Error("Destroy NO refs assetBundle: {0}, owner: {1}", name, owner);
        return false;
    }
    Ids& ids = m_ByOwner[owner].internalRefList;
    if (ids.empty()) {
        kiln::Log::Error("Destroy NO refs count == 0 assetBundle: {0}, owner: {1}", name, owner);
        return false;
    }
    const auto own = std::ranges::find(ids, request, &Id::request);
    ids.erase(own == ids.end() ? ids.begin() : own);
    if (ids.empty()) --m_Holders;
    return true;
}

bool OwnerReferences::Holds(const Owner& owner, int32_t id) const {
    const RefData* const held = FindRefData(owner);
    return held && std::ranges::find(held->internalRefList, id, &Id::id) != held->internalRefList.end();
}

std::vector<OwnerReference> OwnerReferences::Snapshot() const {
    std::vector<OwnerReference> held;
    for (const auto& [owner, data] : m_ByOwner) {
        for (const Id& id : data.internalRefList) held.push_back({owner, id.id});
    }
    return held;
}

void OwnerReferences::ForgetFormerOwners() {
    for (auto entry = m_ByOwner.begin(); entry != m_ByOwner.end();) {
        entry = entry->second.internalRefList.empty() ? m_ByOwner.erase(entry) : std::next(entry);
    }
}

void OwnerReference::Describe(kiln::Class<OwnerReference>& type) {
    type.Summary("One reference, for diagnostics.")
        .Field("owner", &OwnerReference::owner)
        .Doc("Who holds the reference: a string or an object.")
        .Field("id", &OwnerReference::id)
        .Doc("The reference's own id.");
}

KILN_CLASS(OwnerReference);

}  // namespace zib
