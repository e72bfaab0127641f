#pragma once

#include <vector>

#include "platform/reflect/type.h"
#include "support/engine/engine.h"

namespace zib {

/// Makes up arguments from the shapes of parameters. The scene objects that it made go with it.
///
/// A null shape stands for a parameter that takes all remaining arguments.
class ArgumentMaker {
public:
    explicit ArgumentMaker(kiln::test::Engine& engine);
    ArgumentMaker(const ArgumentMaker&) = delete;
    ~ArgumentMaker();

    /// Nil when there is no way to get one.
    kiln::Value Instance(const kiln::TypeInfo& type);
    /// One that lived a moment ago; nil when the class is a record, or has only one instance.
    kiln::Value Destroyed(const kiln::TypeInfo& type);

    /// Values that get past the conversion, so that the function itself runs.
    std::vector<kiln::Value> Plausible(const std::vector<const kiln::Shape*>& shapes);
    std::vector<kiln::Value> Bad(const kiln::Shape* shape);

private:
    kiln::Value Plausible(const kiln::Shape* shape);
    kiln::Value NewInstance(const kiln::TypeInfo& type);
    kiln::Value Construct(const kiln::TypeInfo& type);

    /// A described function or member that gives one.
    struct Source {
        const kiln::TypeInfo* holder = nullptr;  ///< Null when nothing does.
        const kiln::Member* member = nullptr;
        const kiln::Method* method = nullptr;
    };
    /// For a class that scripts get only from functions of other classes.
    kiln::Value FromElsewhere(const kiln::TypeInfo& type);
    kiln::Value Take(const Source& source);
    kiln::GameObject& NewSceneObject();
    std::vector<kiln::Value> BadFunctions();
    std::vector<kiln::Value> BadTables();
    std::vector<kiln::Value> BadRecords(const kiln::TypeInfo& type);

    kiln::test::Engine& m_Engine;
    kiln::Handle<kiln::GameObject> m_Stage;
    std::vector<kiln::Handle<kiln::GameObject>> m_Made;
    int m_Depth = 0;
};

}  // namespace zib
