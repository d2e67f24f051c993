// How the runner writes: standard output with its writes checked, and the result lines `check` writes
// beside its progress line.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "sim/printable.hpp"

namespace bs {

// A stream buffer over a C stream (standard output) that keeps stdio's buffering, line by line on a
// terminal and in blocks otherwise, and remembers the system's reason (an errno value) for the first
// write that failed, so the runner can name it.
class CheckedOutput final : public std::streambuf {
 public:
  explicit CheckedOutput(std::FILE* file) : file_(file) {}
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (std::fputc(traits_type::to_char_type(c), file_) == EOF) return failed();
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::size_t done = std::fwrite(s, 1, static_cast<std::size_t>(n), file_);
    if (done < static_cast<std::size_t>(n)) failed();
    return static_cast<std::streamsize>(done);
  }
  int sync() override {
    if (std::fflush(file_) == 0) return 0;
    failed();
    return -1;
  }

 private:
  int_type failed() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    return traits_type::eof();
  }

  std::FILE* file_;
  int error_ = 0;
};

// Why `out` can no longer be written, as an errno value; 0 while it can. A stream over CheckedOutput
// gives the system's reason; any other stream that failed gives EIO.
inline int writeError(const std::ostream& out) {
  if (out.good()) return 0;
  if (const auto* buf = dynamic_cast<const CheckedOutput*>(out.rdbuf()); buf && buf->error() != 0)
    return buf->error();
  return EIO;
}

// Whether the progress line of a long command can be drawn on standard error (`errFd`) without
// tangling with the result lines on standard output (`outFd`): only on a terminal, and not while the
// results go into a pipe or a socket, whose reader (`check | tee log`) may show them on the same
// screen at its own pace, between the progress line's codes. A terminal or a file (`check > log`)
// takes each result line before the progress line is drawn again.
inline bool progressFits(int outFd, int errFd) {
  struct stat st {};
  if (!isatty(errFd) || fstat(outFd, &st) != 0) return false;
  return !S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode);
}

// The progress line a long command keeps on a terminal's standard error ("[3/805] LEVEL"), and the
// result lines it writes on standard output meanwhile: the progress line is cleared before a result
// line and drawn again after it, so a screen that shows both streams shows each result line whole.
// When not shown, neither stream gets any of its codes.
class Progress {
 public:
  Progress(std::ostream& out, std::ostream& err, bool shown, std::size_t total)
      : out_(out), err_(err), shown_(shown), total_(total) {}

  // Shows "[i/total] NAME", i counted from 1.
  void show(std::size_t i, std::string_view name) {
    if (!shown_) return;
    current_ = "[" + std::to_string(i + 1) + "/" + std::to_string(total_) + "] " + sim::printable(name);
    draw();
  }
  // One result line on `out`, in printable form.
  void line(std::string_view text) {
    if (shown_ && !current_.empty()) err_ << "\r\x1b[K" << std::flush;
    out_ << sim::printable(text) << '\n';
    if (!shown_) return;
    out_.flush();
    if (!current_.empty()) draw();
  }
  // Clears the progress line for good.
  void done() {
    if (shown_) err_ << "\r\x1b[K" << std::flush;
    current_.clear();
  }

 private:
  void draw() { err_ << '\r' << current_ << "\x1b[K" << std::flush; }

  std::ostream &out_, &err_;
  bool shown_;
  std::size_t total_;
  std::string current_;
};

}  // namespace bs
