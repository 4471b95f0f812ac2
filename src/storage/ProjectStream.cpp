#include "storage/ProjectStream.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/Data.h"
#include "core/Progress.h"
#include "core/Utf8Text.h"
#include "storage/ProjectSource.h"
#include "storage/RowReader.h"
#include "storage/XmlValue.h"

namespace nilara {

namespace {

// A single row, or a piece of markup, longer than this is left to the whole
// reading (a block grows to hold a piece that does not fit).
constexpr size_t kMaxBlock = size_t{64} << 20;
// The document without its rows: a file whose rest is larger is left to the
// whole reading, whose node count decides about it.
constexpr size_t kMaxRest = size_t{16} << 20;
// Runs of rows read or waiting to be appended: the memory beyond the objects.
constexpr size_t kRunsInFlight = 4;
constexpr size_t kNone = static_cast<size_t>(-1);

// Thrown where the file is left to the whole reading.
struct ReadWhole {};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes at the end of text[0, size) that begin a UTF-8 sequence the
// next block completes.
size_t OpenSequence(const char* text, size_t size) {
    for (size_t k = 1; k <= std::min<size_t>(3, size); ++k) {
        const auto c = static_cast<unsigned char>(text[size - k]);
        if ((c & 0xC0) == 0x80) continue;
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > k ? k : 0;
    }
    return 0;
}

// One run of rows of a list, with nothing but blanks between them, in a
// block of the file.
struct Run {
    std::shared_ptr<char[]> block;
    size_t begin;
    size_t end;
    size_t rows;
    const StreamedSection* section;
    std::unique_ptr<RowBatch> result;
    std::exception_ptr failure;
    bool done = false;
};

void ReadRun(Run& run) {
    if (run.section->readPlainRows) {
        run.result = run.section->readPlainRows(
            std::string_view(run.block.get() + run.begin, run.end - run.begin), run.rows);
        if (run.result) return;
    }
    // The rows as element content: blanks between rows are no text node, so
    // the run parses as its rows alone.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        run.block.get() + run.begin, run.end - run.begin,
        xml::ParseOptions() | pugi::parse_fragment, pugi::encoding_utf8);
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed) throw ReadWhole{};
    std::vector<pugi::xml_node> elements;
    elements.reserve(run.rows);
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) throw ReadWhole{};
        elements.push_back(node);
    }
    if (elements.size() != run.rows) throw ReadWhole{};
    run.result = run.section->readRows(elements);
}

void ReadRunCatching(Run& run) {
    try {
        ReadRun(run);
    } catch (...) {
        run.failure = std::current_exception();
    }
}

// Threads that read runs of rows while the blocks after them are scanned.
class RunReaders {
  public:
    RunReaders() = default;
    ~RunReaders() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    RunReaders(const RunReaders&) = delete;
    RunReaders& operator=(const RunReaders&) = delete;

    // With `here`, or with no thread to be had, the run is read at once.
    void Start(Run& run, bool here) {
        if (!here && !started_) StartThreads();
        if (here || threads_.empty()) {
            ReadRunCatching(run);
            run.done = true;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(&run);
        }
        wake_.notify_one();
    }
    void Wait(Run& run) {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return run.done; });
    }
    bool Done(Run& run) {
        std::lock_guard<std::mutex> lock(mutex_);
        return run.done;
    }

  private:
    void StartThreads() {
        started_ = true;
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        try {
            for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: runs are then read as they are started.
        }
    }

    void Work() {
        for (;;) {
            Run* run = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                run = queue_.front();
                queue_.pop_front();
            }
            ReadRunCatching(*run);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                run->done = true;
            }
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Run*> queue_;
    bool stop_ = false;
    bool started_ = false;
    std::vector<std::thread> threads_;
};

class StreamReader {
  public:
    StreamReader(const std::string& path, const std::vector<StreamedSection>& sections,
                 size_t block, Progress& progress)
        : file_(path), progress_(progress), capacity_(std::max<size_t>(block, 64)) {
        for (const StreamedSection& section : sections) {
            if (!section.readRows)
                plain_.push_back(&section);
            else
                (section.list == NodeKind::MentahList ? lists_[0] : lists_[1]).section = &section;
        }
    }

    void Read();

  private:
    // A row list as the blocks pass: the rows it claims once its JumItem
    // went by, the rows taken so far, and the pieces still open in the block.
    struct List {
        const StreamedSection* section = nullptr;  // none: its rows stay in the rest
        bool claimKnown = false;
        long long claimed = 0;
        long long taken = 0;
        size_t valueBegin = kNone;
        size_t rowBegin = kNone;
        Run* run = nullptr;  // the run of this block that rows join
    };

    void Fill();
    void Check();
    void Handle(const NodeScanner::Event& event);
    void ReadClaim(List& list, size_t end);
    void AddRow(List& list, size_t begin, size_t end);
    size_t KeepFrom() const;
    void PassBlock(size_t keep);
    void KeepRest(size_t end);
    void Commit(bool wait);
    void Finish();

    ProjectFile file_;
    Progress& progress_;
    size_t read_ = 0;  // bytes of the file read so far
    NodeScanner scanner_{true};
    List lists_[2];
    // Sections without rows: read from the rest at the end.
    std::vector<const StreamedSection*> plain_;
    // Offsets are into the current block, which holds the file from some
    // point on.
    std::shared_ptr<char[]> block_;
    size_t capacity_ = 0;
    size_t filled_ = 0;
    size_t checked_ = 0;  // valid UTF-8 without NUL so far
    size_t scanned_ = 0;
    size_t restFrom_ = 0;  // bytes before are in the rest or in a run
    bool atEnd_ = false;
    std::string rest_;
    std::vector<std::unique_ptr<Run>> newRuns_;
    // Declared before the readers, which are stopped first.
    std::deque<std::unique_ptr<Run>> inFlight_;
    RunReaders readers_;
};

void StreamReader::Fill() {
    while (filled_ < capacity_ && !atEnd_) {
        const size_t got = file_.Read(block_.get() + filled_, capacity_ - filled_);
        if (got == 0) atEnd_ = true;
        filled_ += got;
        read_ += got;
    }
    // The last runs and the rest are read after the last block: the reading
    // is not complete before the loader says so.
    const size_t size = std::max<size_t>(file_.Size(), 1);
    progress_.Done(0.99 * static_cast<double>(std::min(read_, size)) / static_cast<double>(size));
    progress_.CheckCancel();
}

void StreamReader::Check() {
    const size_t complete =
        std::max(checked_, atEnd_ ? filled_ : filled_ - OpenSequence(block_.get(), filled_));
    const std::string_view text(block_.get() + checked_, complete - checked_);
    // Invalid bytes get the whole reading's message with their line; a NUL
    // ends the text for the parser there.
    if (FindInvalidUtf8(text) != std::string_view::npos || std::memchr(text.data(), 0, text.size()))
        throw ReadWhole{};
    checked_ = complete;
}

void StreamReader::Handle(const NodeScanner::Event& event) {
    if (event.type == NodeScanner::Event::DocumentType) throw ReadWhole{};
    List& list = event.list == NodeKind::MentahList ? lists_[0] : lists_[1];
    if (!list.section) return;
    const bool row = event.kind == NodeKind::MentahRow || event.kind == NodeKind::SkorRow;
    if (!row) {  // the list's JumItem, which comes before its rows
        if (event.type == NodeScanner::Event::Begin)
            list.valueBegin = event.at;
        else
            ReadClaim(list, event.at);
    } else if (event.type == NodeScanner::Event::Begin) {
        if (!list.claimKnown) throw ReadWhole{};  // JumItem after the rows
        // Rows past the claim are not read: they stay in the rest.
        if (list.taken < list.claimed) list.rowBegin = event.at;
    } else if (list.rowBegin != kNone) {
        AddRow(list, list.rowBegin, event.at);
        list.rowBegin = kNone;
    }
}

void StreamReader::ReadClaim(List& list, size_t end) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(block_.get() + list.valueBegin, end - list.valueBegin,
                             xml::ParseOptions(), pugi::encoding_utf8);
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed || document.first_child() != document.last_child()) throw ReadWhole{};
    list.claimed = xml::Integer(document, "JumItem");
    list.claimKnown = true;
    list.valueBegin = kNone;
}

void StreamReader::AddRow(List& list, size_t begin, size_t end) {
    ++list.taken;
    if (list.run) {
        bool blank = true;
        for (size_t i = list.run->end; i < begin && blank; ++i) blank = IsSpace(block_[i]);
        if (blank) {
            list.run->end = end;
            ++list.run->rows;
            return;
        }
    }
    newRuns_.push_back(std::make_unique<Run>(Run{block_, begin, end, 1, list.section, {}, {}}));
    list.run = newRuns_.back().get();
}

size_t StreamReader::KeepFrom() const {
    size_t keep = scanned_;
    for (const List& list : lists_) keep = std::min({keep, list.valueBegin, list.rowBegin});
    return keep;
}

// The rest up to `end`, around the runs of this block.
void StreamReader::KeepRest(size_t end) {
    for (const std::unique_ptr<Run>& run : newRuns_) {
        rest_.append(block_.get() + restFrom_, run->begin - restFrom_);
        restFrom_ = run->end;
    }
    rest_.append(block_.get() + restFrom_, end - restFrom_);
    restFrom_ = end;
    if (rest_.size() > kMaxRest) throw ReadWhole{};
    for (List& list : lists_) list.run = nullptr;
    for (std::unique_ptr<Run>& run : newRuns_) {
        inFlight_.push_back(std::move(run));
        // A file of one block is read here, with no thread started for it.
        readers_.Start(*inFlight_.back(), atEnd_ && inFlight_.size() == 1);
    }
    newRuns_.clear();
}

// Appends the runs read, in file order; with `wait`, at least the first.
void StreamReader::Commit(bool wait) {
    while (!inFlight_.empty() && (wait || readers_.Done(*inFlight_.front()))) {
        Run& run = *inFlight_.front();
        readers_.Wait(run);
        if (run.failure) std::rethrow_exception(run.failure);
        // Room for the rows the list claims, as far as the file can hold
        // them: a row takes at least "<Subyek></Subyek>".
        const List& list = run.section->list == NodeKind::MentahList ? lists_[0] : lists_[1];
        const size_t bytes = file_.Size();
        run.result->AppendTo(*run.section->fresh,
                             std::min(static_cast<size_t>(std::max(list.claimed, 0LL)), bytes / 17),
                             bytes);
        inFlight_.pop_front();
        wait = false;
    }
}

// Moves the bytes from `keep` on to the start of a new block.
void StreamReader::PassBlock(size_t keep) {
    if (keep == 0 && filled_ == capacity_) {
        if (capacity_ * 2 > kMaxBlock) throw ReadWhole{};
        capacity_ *= 2;
    }
    std::shared_ptr<char[]> next(new char[capacity_]);
    std::memcpy(next.get(), block_.get() + keep, filled_ - keep);
    block_ = std::move(next);
    filled_ -= keep;
    checked_ -= keep;
    scanned_ -= keep;
    restFrom_ -= keep;
    for (List& list : lists_) {
        if (list.valueBegin != kNone) list.valueBegin -= keep;
        if (list.rowBegin != kNone) list.rowBegin -= keep;
    }
}

void StreamReader::Read() {
    for (List& list : lists_)
        if (list.section) list.section->fresh->Reset();
    for (const StreamedSection* section : plain_) section->fresh->Reset();
    block_.reset(new char[capacity_]);
    bool first = true;
    for (;;) {
        Fill();
        if (first && !StartsAsUtf8(std::string_view(block_.get(), filled_), atEnd_))
            throw ReadWhole{};
        first = false;
        Check();
        scanned_ = scanner_.Scan(std::string_view(block_.get(), checked_), scanned_, atEnd_);
        // Unread nodes are parsed with the runs and the rest, so they are
        // held to the node budget at every block, not only at the end: the
        // parser's nodes never outgrow the data by much. A file with many
        // unread nodes before its data is left to the whole reading.
        if (OverBudget(scanner_.Counts())) throw ReadWhole{};
        for (const NodeScanner::Event& event : scanner_.Events()) Handle(event);
        if (atEnd_) break;
        const size_t keep = KeepFrom();
        KeepRest(keep);
        while (inFlight_.size() > kRunsInFlight) Commit(true);
        Commit(false);
        PassBlock(keep);
    }
    Finish();
}

void StreamReader::Finish() {
    // A row or JumItem the file ends in: the whole reading says where.
    if (KeepFrom() != filled_) throw ReadWhole{};
    KeepRest(filled_);
    block_.reset();
    while (!inFlight_.empty()) Commit(true);

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        rest_.data(), rest_.size(), xml::ParseOptions(), pugi::encoding_utf8);
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed) throw ReadWhole{};
    const pugi::xml_node root = document.document_element();
    for (const List& list : lists_) {
        if (!list.section) continue;
        if (list.section->readValues(root, *list.section->fresh) != list.taken) throw ReadWhole{};
    }
    for (const StreamedSection* section : plain_) section->readValues(root, *section->fresh);
}

}  // namespace

bool StreamProject(const std::string& path, const std::vector<StreamedSection>& sections,
                   size_t block, Progress& progress) {
    try {
        StreamReader reader(path, sections, block, progress);
        reader.Read();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        return false;
    }
}

}  // namespace nilara
