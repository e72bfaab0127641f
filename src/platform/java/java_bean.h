#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/callback.h"
#include "platform/java/java_object.h"

namespace kiln {

/// How a record is read from a Java bean: each field from the getter that gives it, listed once. A field may take the
/// getter's result through a function, such as the reader of a nested bean or of an enumeration's code.
///
///     const JavaBean<DeepLink> kDeepLink = JavaBean<DeepLink>()
///                                              .Get("getLinkID", &DeepLink::id)
///                                              .Get("isFirstInstallData", &DeepLink::isFirstInstall)
///                                              .Get("getAgeGateItem", &DeepLink::ageGate, &ReadAgeGate);
///     const DeepLink link = kDeepLink.Read(bean);
///
/// The getters are called in the order listed. A getter that throws, or gives another type than its field takes,
/// throws `JavaError` out of `Read`.
template <class Record>
class JavaBean {
public:
    /// `Owner` is the record or a base of it.
    template <class Field, class Owner>
        requires std::is_base_of_v<Owner, Record>
    JavaBean&& Get(const char* getter, Field Owner::*field) && {
        m_Getters.push_back(
            {getter, [field](const JavaValue& got, Record& record) { record.*field = got.As<Field>(); }});
        return std::move(*this);
    }

    /// Through `convert`, whose parameter says what the getter gives.
    template <class Field, class Owner, class From, class To>
        requires std::is_base_of_v<Owner, Record>
    JavaBean&& Get(const char* getter, Field Owner::*field, To (*convert)(From)) && {
        m_Getters.push_back({getter, [field, convert](const JavaValue& got, Record& record) {
                                 record.*field = convert(got.As<std::remove_cvref_t<From>>());
                             }});
        return std::move(*this);
    }

    /// A record as made by default for a null bean.
    Record Read(const JavaObject& bean) const {
        Record record{};
        if (!bean) return record;
        for (const Getter& getter : m_Getters) getter.read(bean.Invoke(getter.name, {}), record);
        return record;
    }

private:
    struct Getter {
        const char* name;
        Callback<void(const JavaValue&, Record&)> read;
    };

    std::vector<Getter> m_Getters;
};

}  // namespace kiln
