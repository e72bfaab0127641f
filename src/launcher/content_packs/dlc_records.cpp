/*
 * Reads and writes the JSON records of content packs and describes them, with the progress record
 * and the outcome enums, to the reflection layer. The Describe functions drive both uses: members
 * given as stored are matched to JSON keys, and the Doc texts are what script authors read. Parse
 * first makes a table of the text and then fills a record from it by that description. For the
 * files of a list, loading ends in TakeFirsts, which derives the members that the rest of the
 * launcher uses.
 */
#include "launcher/content_packs/dlc_records.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

kiln::Ref<DLCVerInfo> DLCVerInfo::Parse(std::string_view text) {
    return kiln::ReadLenient<kiln::Ref<DLCVerInfo>>(ParseJsonObject(text));
}

// The keys are the strings given to StoredField below, the same that Parse looks for. Changing one
// of them cuts the code off from the files already written on devices.
std::string DLCVerInfo::ToJson() const {
    return kiln::StoredToJson(*this);
}

DLCListConfig DLCListConfig::Parse(std::string_view text) {
    const kiln::Table json = ParseJsonObject(text);
    // Only this key is demanded by hand. A text of {"ver": 3} throws, while one with an empty
    // "patch_list" gets past this check, also without "ver" or "full_patch_list".
    if (json["patch_list"].IsNil()) throw kiln::FormatError("a content pack's list lacks \"patch_list\"");
    return kiln::ReadLenient<DLCListConfig>(json);
}

// Runs after an item's stored members are loaded. An "ls" of a.zip and b.zip with a "size" of 1200
// and 5 gives file a.zip and size 1200. The test for a negative size must come before the cast,
// which would turn -1 into 18446744073709551615 and ruin every total made from it. A size of 0 is
// accepted.
void DLCListItem::TakeFirsts() {
    if (ls.empty() || sizes.empty() || sizes.front() < 0)
        throw kiln::FormatError("a content pack's file lacks its name or its size");
    file = ls.front();
    size = static_cast<uint64_t>(sizes.front());
}

// Sets all four arguments on each call. A double holds whole byte counts exactly up to 2 to the
// power of 53, far above the size of a pack.
void DLC_Downloading_Info::GetAllDownloadSize(double& totalSize, double& succeedSize, double& oneTotalSize,
                                              double& oneSucceedSize) const {
    totalSize = static_cast<double>(totalDownloadSize);
    succeedSize = static_cast<double>(succeedDownloadSize);
    oneTotalSize = static_cast<double>(oneTotalDownloadSize);
    oneSucceedSize = static_cast<double>(oneSucceedDownloadSize);
}

// Each StoredField name serves the scripts and the JSON file alike, so a C++ member can be renamed
// freely but its string cannot.
void DLCVerItem::Describe(kiln::Class<DLCVerItem>& type) {
    type.Summary("What is known locally of one pack.")
        .Constructor<>()
        .Doc("Makes an item with every version 0.")
        .StoredField("require_v", &DLCVerItem::require_v)
        .Doc("The version that the installed client needs.")
        .StoredField("v", &DLCVerItem::v)
        .Doc("The version that has been applied.")
        .StoredField("min_svn_ver", &DLCVerItem::min_svn_ver)
        .Doc("The lowest resource version that may take the applied file.");
}
KILN_CLASS(DLCVerItem);

// A record from the constructor holds an empty map, whereas one that was parsed may hold none, so
// code that looks up or adds a pack has to test for the map first.
void DLCVerInfo::Describe(kiln::Class<DLCVerInfo>& type) {
    type.Summary("\"local_dlc_ver.txt\". The file and the scripts can both leave the map, or an item of it, nil.")
        .Constructor<>()
        .Doc("Makes a record with no packs.")
        .StoredField("dlcMap", &DLCVerInfo::dlcMap)
        .Doc("What is known of each pack, by its name.");
}
KILN_CLASS(DLCVerInfo);

// The two types of the list are described through DescribeUnlisted and have no KILN_CLASS line,
// unlike the records that scripts handle.
const kiln::TypeInfo& DLCListItem::DescribedType() {
    return kiln::DescribeUnlisted<DLCListItem>("DLCListItem");
}

void DLCListItem::Describe(kiln::Class<DLCListItem>& type) {
    type.Summary("A file that brings a pack to version `v`.")
        .Stored("ls", &DLCListItem::ls)
        .Doc("As the list gives them: file names and their sizes, of which only the first are used.")
        .Stored("size", &DLCListItem::sizes)
        .Stored("v", &DLCListItem::v)
        .Stored("md5", &DLCListItem::md5)
        .Stored("min_svn_ver", &DLCListItem::min_svn_ver)
        .Doc("The lowest resource version that may take the file.")
        .AfterLoad(&DLCListItem::TakeFirsts);
}

const kiln::TypeInfo& DLCListConfig::DescribedType() {
    return kiln::DescribeUnlisted<DLCListConfig>("DLCListConfig");
}

// To get from version 2 to 5, the entries of "patch_list" are applied for 3, 4 and 5 in turn,
// while a single entry of "full_patch_list" with `v` 5 gets there alone. Both hold the same item
// type, so an item without a name or a size makes Parse throw in either of them.
void DLCListConfig::Describe(kiln::Class<DLCListConfig>& type) {
    type.Summary("\"dlc_patch.json\"")
        .Stored("ver", &DLCListConfig::ver)
        .Doc("The newest version.")
        .Stored("patch_list", &DLCListConfig::patch_list)
        .Doc("Each leads on from the version before it.")
        .Stored("full_patch_list", &DLCListConfig::full_patch_list)
        .Doc("Each leads on from any older version.");
}

// Plain fields without a stored form: this record goes to callbacks and is not written to JSON.
// DLCPackRun raises succeedCount only after a file has also been applied and recorded, so the
// count can lag behind the bytes that have arrived.
void DLC_Downloading_Info::Describe(kiln::Class<DLC_Downloading_Info>& type) {
    type.Summary("The progress of a pack's download, in files and in bytes; \"one\" is the current file.")
        .Field("totalCount", &DLC_Downloading_Info::totalCount)
        .Doc("How many files the download takes.")
        .Field("succeedCount", &DLC_Downloading_Info::succeedCount)
        .Doc("How many of them have been downloaded.")
        .Field("totalDownloadSize", &DLC_Downloading_Info::totalDownloadSize)
        .Doc("How many bytes the download takes.")
        .Field("succeedDownloadSize", &DLC_Downloading_Info::succeedDownloadSize)
        .Doc("How many of them have arrived.")
        .Field("oneTotalDownloadSize", &DLC_Downloading_Info::oneTotalDownloadSize)
        .Doc("The size of the current file, in bytes.")
        .Field("oneSucceedDownloadSize", &DLC_Downloading_Info::oneSucceedDownloadSize)
        .Doc("How many bytes of the current file have arrived.")
        .Method("GetAllDownloadSize", &DLC_Downloading_Info::GetAllDownloadSize)
        .Doc(
            "Gives the four byte counts as numbers: the total, what has arrived, the current file's size and what of "
            "it has arrived.",
            {"totalSize", "succeedSize", "oneTotalSize", "oneSucceedSize"});
}
KILN_CLASS(DLC_Downloading_Info);

// Only Valid lets a request end at once; the other three results all go on to the list and the
// files.
KILN_ENUM(DLC_CheckValid_Result, Valid, NoExist, TooOld, Error);
KILN_ENUM_SUMMARY(
    DLC_CheckValid_Result, "The outcome of checking a content pack.",
    "Valid: The pack is installed at the version the client needs; also every pack while content packs are off.",
    "NoExist: The pack was never downloaded, or its files have been cleared.",
    "TooOld: The pack is installed at an older version than the client needs.",
    "Error: The pack's version records disagreed; its files are cleared, to be downloaded again.");
// ServeSize casts a DLC_DownLoadJson_Result straight to this enum, so both must keep the same
// enumerators in the same order; DownloadFail, for example, is 2 in each.
KILN_ENUM(DLC_GetSize_Result, Succeed, NetworkNotReachable, DownloadFail, Error);
KILN_ENUM_SUMMARY(DLC_GetSize_Result, "The outcome of asking a content pack's size.",
                  "Succeed: The size is known; 0 when the pack is already valid.",
                  "NetworkNotReachable: The device has no network.",
                  "DownloadFail: The pack's list could not be downloaded.",
                  "Error: The pack's list could not be read, or the pack's name cannot be a file name.");
KILN_ENUM(DLC_DownLoadJson_Result, Succeed, NetworkNotReachable, DownloadFail, Error);
KILN_ENUM_SUMMARY(DLC_DownLoadJson_Result, "The outcome of downloading a content pack's list.",
                  "Succeed: The list arrived and was read.", "NetworkNotReachable: The device has no network.",
                  "DownloadFail: The list could not be downloaded, from either address.",
                  "Error: The list could not be read, or the pack's name cannot be a file name.");
// Succeed and Newest are the two that reach downloadEnd with success true. Error is also what a
// DLCPackRun reports until its routine has set something else.
KILN_ENUM(DLC_Download_Detail, Error, Succeed, Newest, DiskFreeNotEnough, NetworkNotReachable, DownloadFail, MD5Fail,
          ApplyFail);
KILN_ENUM_SUMMARY(
    DLC_Download_Detail, "Where a content pack's download stands.",
    "Error: A failure of none of the kinds below, such as an unreadable list or a version record not written.",
    "Succeed: Every file the pack needed is downloaded and applied.",
    "Newest: The pack was already at its newest version; nothing was downloaded.",
    "DiskFreeNotEnough: The device lacks the free space for the download; nothing was downloaded.",
    "NetworkNotReachable: The device has no network.",
    "DownloadFail: The list or a file could not be downloaded, after every try.",
    "MD5Fail: A downloaded file's checksum was wrong on the last try; the files downloaded are removed.",
    "ApplyFail: A downloaded file could not be unpacked or its contents saved.");

}  // namespace zib
