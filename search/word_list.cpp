// Reads word-list files block by block and hands out their entries.
#include "search/word_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "search/entry_scan.h"
#include "search/list_file.h"
#include "search/list_layout.h"

namespace {

// Room in front of a block for the entry that runs into it from the block before; grown for a
// longer one.
constexpr std::size_t kCarryRoom = 4096;

// Entries found at a time. A scan stops when a window's entries might not fit, so with less
// room than a window it would find nothing and never get on.
constexpr std::size_t kFoundRoom = 1024;
static_assert(kFoundRoom >= EntryScanner::kWindowSize);

}  // namespace

// A block of the list at a time in one reused buffer: the entry that runs past a block's end
// is moved to the front and the next block read in after it, and the scan goes on from there.
class WordList::Reader {
public:
    Reader(ListFile file, const EntryFilter& filter, std::size_t blockSize, VectorLevel level,
           BeforeRead beforeRead)
        : file_(std::move(file)), scanner_(filter, level), beforeRead_(std::move(beforeRead)) {
        const auto size = file_.size();
        blockSize_ = std::max<std::size_t>(1, size ? std::min(blockSize, *size + 1) : blockSize);
        reserve(std::min(kCarryRoom, blockSize_));
        // Nothing stands before the list's first byte.
        text_ = buffer_.get() + carryRoom_;
        text_[-1] = '\0';
    }

    std::optional<std::string_view> next() {
        while (taken_ == found_) {
            if (!findMore()) return std::nullopt;
        }
        const EntrySpan entry = entries_[taken_++];
        return std::string_view(text_ + entry.start, entry.length);
    }

    void checkUnchanged() const { file_.checkUnchanged(); }
    bool stopped() const { return stopped_; }

private:
    // Room for a block, the entry carried in front of it and the byte before that, and a
    // window's room past them for the scan.
    void reserve(std::size_t carryRoom) {
        carryRoom_ = carryRoom + 1;
        buffer_ = std::make_unique_for_overwrite<char[]>(carryRoom_ + blockSize_ +
                                                         EntryScanner::kWindowSize);
    }

    // Scans on, reading the next block when this one is done. False once the text has ended.
    bool findMore() {
        taken_ = found_ = 0;
        if (state_.scanned < end_ && !state_.ended) {
            found_ = scanner_.scan(text_, end_, state_, entries_.data(), entries_.size());
            return true;
        }
        if (ended_) return false;
        if (!state_.ended && readBlock()) return true;
        if (ended_) return false;  // stopped by beforeRead_
        // The whole text has been read: the entries are those of one file, or none are.
        ended_ = true;
        file_.checkUnchanged();
        // The last line, when the text ends without a break or a NUL.
        const std::size_t rest = end_ - state_.begin;
        if (!state_.ended && state_.clean && rest != 0) {
            entries_[0] = {state_.begin, rest};
            found_ = 1;
        }
        return true;
    }

    // Moves the unfinished entry to the front, with the byte before it for the scan's CR LF
    // pairs, and reads a block after it. False at the end, and when beforeRead_ stops the reading
    // (then ended_ is set).
    bool readBlock() {
        const std::size_t carried = end_ - state_.begin;
        const char* from = text_ + state_.begin - 1;
        std::unique_ptr<char[]> old;  // holds the carried entry while it moves to a larger buffer
        if (carried + 1 > carryRoom_) {
            old = std::move(buffer_);
            reserve(carried);
        }
        char* text = buffer_.get() + carryRoom_ - carried;
        std::memmove(text - 1, from, carried + 1);
        std::optional<std::size_t> read;
        while (!read) {
            if (beforeRead_ && !beforeRead_()) {
                ended_ = stopped_ = true;
                return false;
            }
            read = file_.read(buffer_.get() + carryRoom_, blockSize_);
        }
        text_ = text;
        end_ = carried + *read;
        state_.begin = 0;
        state_.scanned = carried;
        return *read != 0;
    }

    ListFile file_;
    EntryScanner scanner_;
    BeforeRead beforeRead_;
    std::size_t blockSize_;
    std::size_t carryRoom_ = 0;
    std::unique_ptr<char[]> buffer_;
    char* text_ = nullptr;
    std::size_t end_ = 0;
    ScanState state_;
    std::array<EntrySpan, kFoundRoom> entries_;
    std::size_t found_ = 0;
    std::size_t taken_ = 0;
    bool ended_ = false;
    bool stopped_ = false;  // by beforeRead_
};

std::string WordListFor(int languageIndex) {
    return languageIndex == 0 ? kRussianList : kEnglishList;
}

WordList::WordList(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}
WordList::WordList(WordList&&) noexcept = default;
WordList& WordList::operator=(WordList&&) noexcept = default;
WordList::~WordList() = default;

std::optional<std::string_view> WordList::next() { return reader_->next(); }

void WordList::checkUnchanged() const { reader_->checkUnchanged(); }
bool WordList::stopped() const { return reader_->stopped(); }

WordList LoadWordList(const std::string& fileName, const EntryFilter& filter, std::size_t blockSize,
                      VectorLevel level, const BeforeRead& beforeRead) {
    return WordList(std::make_unique<WordList::Reader>(ListFile::Open(fileName), filter, blockSize,
                                                       level, beforeRead));
}

WordList StreamWordList(const EntryFilter& filter, std::size_t blockSize, VectorLevel level,
                        const BeforeRead& beforeRead) {
    return WordList(std::make_unique<WordList::Reader>(ListFile::StandardInput(), filter, blockSize,
                                                       level, beforeRead));
}
