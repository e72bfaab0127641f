#pragma once

// All that a header needs in order to declare `static void Describe(kiln::Class<T>& type);`.

namespace kiln {

template <class T>
class Class;
class Function;
class Table;
class TypeInfo;
class Value;

}  // namespace kiln
