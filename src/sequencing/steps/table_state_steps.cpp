#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"

// The card table's steps that report a choice or update the middle of the table from the blackboard.

namespace zib {

using namespace kiln;

struct TableStateSettings {
    template <class T>
    static void Describe(Class<T>&) {}
};

/// Tells the scripts that the acting seat's scout has chosen.
class ScoutChooseDoneFrame final : public TableStep<TableStateSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override { Context().Call("ScoutChooseDone", Context().Arg<int>(Name::CurPlayerIdx)); }
};

/// Paints the last played card in the chosen colour.
class ChooseWildCardColorFrame final : public TableStep<TableStateSettings> {
    void OnPlay() override {
        LogStart();
        Effects().ChooseWildCardColor();
    }
};

/// Colours the play-direction arrow.
class UpdateDirectColorFrame final : public TableStep<TableStateSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        Effects().SetDirectArrowColor(Context().Arg<int>(Name::ColorType));
    }
};

/// Turns the play-direction arrow: clockwise, or, when the blackboard says nothing, counter-clockwise.
class UpdateDirectRotationFrame final : public TableStep<TableStateSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        Effects().SetDirectArrowRotation(Context().Arg<bool>(Name::Direction));
    }
};

ZIB_STEP(ScoutChooseDoneFrame, GameplayFrameAssetBase, "Tells the scripts that the acting seat's scout has chosen.");
ZIB_STEP(ChooseWildCardColorFrame, GameplayFrameAssetBase, "Paints the last played card in the chosen colour.");
ZIB_STEP(UpdateDirectColorFrame, GameplayFrameAssetBase, "Colours the play-direction arrow.");
ZIB_STEP(UpdateDirectRotationFrame, GameplayFrameAssetBase,
         "Turns the play-direction arrow: clockwise, or, when the blackboard says nothing, counter-clockwise.");

}  // namespace zib
