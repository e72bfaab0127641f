#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/utils/dynamic_array.h"

namespace zib::sdk {

/// One word found in a scanned text: its characters as they stand there, and where, in UTF-16 units.
struct SensitiveWord {
    std::u16string Word;
    int32_t StartIndex = 0;
    int32_t Length = 0;

    bool operator==(const SensitiveWord&) const = default;
};

/// A node of the word tree: the characters that may come next, each with its child, and whether a listed word ends
/// here. The end is a flag rather than an entry, so that no character of a text can be taken for it.
class TrieNode {
public:
    /// The most characters that can follow one node.
    static constexpr int kMostBranches = utils::DynamicArray<char16_t>::kMaxCount;

    TrieNode() = default;
    TrieNode(const TrieNode&) = delete;
    /// Takes the branches down without recursion, however long a word is.
    ~TrieNode();

    /// Appends a character and its child, keeping the characters in order.
    TrieNode& AddSubNode(char16_t key, std::unique_ptr<TrieNode> node);
    bool FindChar(char16_t key) const { return IndexOf(key) >= 0; }
    /// The child under the character, or null.
    TrieNode* FindSubNode(char16_t key) const;

    bool IsEnd() const { return m_IsEnd; }
    void MarkEnd() { m_IsEnd = true; }
    int Count() const { return CharList.Count(); }

private:
    int IndexOf(char16_t key) const;
    void TakeChildren(std::vector<std::unique_ptr<TrieNode>>& into);

    // Parallel: entry i labels child i. Kept sorted by character and searched by halves, so that a node with
    // thousands of children, such as the root of a list of ideographs, costs a dozen comparisons.
    utils::DynamicArray<char16_t> CharList{2};
    utils::DynamicArray<std::unique_ptr<TrieNode>> SubNodes{2};
    bool m_IsEnd = false;
};

/// The listed words as paths of characters from a root.
class TrieTree {
public:
    /// Each word exactly as given; an empty word adds nothing that can match.
    void InsertWords(std::span<const std::u16string> words);
    void InsertWord(std::u16string_view word);

    /// Shortest matches, scanning on behind each one.
    std::vector<SensitiveWord> GetSensitives(std::u16string_view word) const;
    /// Longest matches, scanning on behind each one.
    std::vector<SensitiveWord> GetFullSensitives(std::u16string_view word) const;

    /// The length of the shortest match at `startIndex`, 0 for none; `wordBuilder` is left holding its characters.
    int32_t GetSensitiveLength(std::u16string_view word, int32_t startIndex, std::u16string& wordBuilder) const;
    /// The length of the longest match at `startIndex`, 0 for none; `wordBuilder` is left holding its characters.
    int32_t GetFullSensitiveLength(std::u16string_view word, int32_t startIndex, std::u16string& wordBuilder) const;

private:
    using Measure = int32_t (TrieTree::*)(std::u16string_view, int32_t, std::u16string&) const;
    std::vector<SensitiveWord> Scan(std::u16string_view word, Measure measure) const;

    TrieNode _root;
};

}  // namespace zib::sdk
