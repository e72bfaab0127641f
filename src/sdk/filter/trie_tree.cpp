#include "sdk/filter/trie_tree.h"

#include <algorithm>
#include <utility>

namespace zib::sdk {

TrieNode::~TrieNode() {
    std::vector<std::unique_ptr<TrieNode>> pending;
    TakeChildren(pending);
    while (!pending.empty()) {
        const std::unique_ptr<TrieNode> node = std::move(pending.back());
        pending.pop_back();
        node->TakeChildren(pending);
    }
}

void TrieNode::TakeChildren(std::vector<std::unique_ptr<TrieNode>>& into) {
    for (int at = 0; at < SubNodes.Count(); ++at) {
        if (SubNodes[at]) into.push_back(std::move(SubNodes[at]));
    }
}

int TrieNode::IndexOf(char16_t key) const {
    const std::span<const char16_t> chars = CharList.Entries();
    const auto found = std::ranges::lower_bound(chars, key);
    return found != chars.end() && *found == key ? static_cast<int>(found - chars.begin()) : -1;
}

TrieNode& TrieNode::AddSubNode(char16_t key, std::unique_ptr<TrieNode> node) {
    TrieNode& added = *node;
    CharList.Add(key);
    SubNodes.Add(std::move(node));
    for (int at = CharList.Count() - 1; at > 0 && CharList[at - 1] > CharList[at]; --at) {
        std::swap(CharList[at - 1], CharList[at]);
        std::swap(SubNodes[at - 1], SubNodes[at]);
    }
    return added;
}

TrieNode* TrieNode::FindSubNode(char16_t key) const {
    const int at = IndexOf(key);
    return at < 0 ? nullptr : SubNodes[at].get();
}

void TrieTree::InsertWords(std::span<const std::u16string> words) {
    for (const std::u16string& word : words) InsertWord(word);
}

void TrieTree::InsertWord(std::u16string_view word) {
    if (word.empty()) return;
    TrieNode* node = &_root;
    for (const char16_t c : word) {
        TrieNode* next = node->FindSubNode(c);
        if (!next) {
            // A node has room for so many branches only: a word that needs one more is left out, and the rest of the
            // list still loads.
            if (node->Count() >= TrieNode::kMostBranches) return;
            next = &node->AddSubNode(c, std::make_unique<TrieNode>());
        }
        node = next;
    }
    node->MarkEnd();
}

int32_t TrieTree::GetSensitiveLength(std::u16string_view word, int32_t startIndex, std::u16string& wordBuilder) const {
    wordBuilder.clear();
    const TrieNode* node = &_root;
    for (size_t at = startIndex; at < word.size(); ++at) {
        node = node->FindSubNode(word[at]);
        if (!node) break;
        wordBuilder.push_back(word[at]);
        if (node->IsEnd()) return static_cast<int32_t>(wordBuilder.size());
    }
    wordBuilder.clear();
    return 0;
}

int32_t TrieTree::GetFullSensitiveLength(std::u16string_view word, int32_t startIndex,
                                         std::u16string& wordBuilder) const {
    wordBuilder.clear();
    size_t longest = 0;
    const TrieNode* node = &_root;
    for (size_t at = startIndex; at < word.size(); ++at) {
        node = node->FindSubNode(word[at]);
        if (!node) break;
        if (node->IsEnd()) longest = at - startIndex + 1;
    }
    wordBuilder.assign(word.substr(startIndex, longest));
    return static_cast<int32_t>(longest);
}

std::vector<SensitiveWord> TrieTree::Scan(std::u16string_view word, Measure measure) const {
    std::vector<SensitiveWord> hits;
    std::u16string builder;
    for (int32_t at = 0; at < std::ssize(word);) {
        const int32_t length = (this->*measure)(word, at, builder);
        if (length == 0) {
            ++at;
            continue;
        }
        hits.push_back({builder, at, length});
        at += length;
    }
    return hits;
}

std::vector<SensitiveWord> TrieTree::GetSensitives(std::u16string_view word) const {
    return Scan(word, &TrieTree::GetSensitiveLength);
}

std::vector<SensitiveWord> TrieTree::GetFullSensitives(std::u16string_view word) const {
    return Scan(word, &TrieTree::GetFullSensitiveLength);
}

// A word is a path from the root, one node per character; the node after its last character is marked as an end.
// Black words are found by the shortest marked path from a start, grey words by the longest; either way the scan goes
// on behind the match. A scan costs at most the text's length times the longest word's.

}  // namespace zib::sdk
