/*
 * Picks the root folder that the other paths in `DataPaths` build on, asking the platform at each
 * call.
 */
#include "core/config/data_paths.h"

#include "platform/device/application.h"

namespace zib {

using namespace kiln;

std::string DataPaths::BasePersistentDataPath() {
    const bool isWindowsPlayer = Application::Platform() == RuntimePlatform::WindowsPlayer;
    return isWindowsPlayer ? Application::StreamingAssetsPath() + "/LocalData" : Application::PersistentDataPath();
}

}  // namespace zib
