// A writer that keeps appending to a file while a test reads it: a list that never stops
// changing.
#pragma once

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

class AppendingWriter {
public:
    // Appends line to the file at path over and over, from the time the constructor returns,
    // when one line is in, until the writer is destroyed.
    AppendingWriter(const std::string& path, const std::string& line)
        : thread_([this, path, line] {
              std::ofstream out(path, std::ios::app | std::ios::binary);
              while (!stop_) {
                  out << line << std::flush;
                  ++appended_;
              }
          }) {
        while (appended_ == 0) std::this_thread::yield();
    }
    AppendingWriter(const AppendingWriter&) = delete;
    AppendingWriter& operator=(const AppendingWriter&) = delete;
    ~AppendingWriter() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<int> appended_ = 0;
    std::thread thread_;  // last, so that it starts with the flags made
};
