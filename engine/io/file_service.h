// Asynchronous whole-file reads and safe writes on one background thread, completed on the main
// thread in Pump. One worker and one queue keep the order: writes to a file land in the order
// they were asked for, and a read asked after a write of the same file sees that write.
#pragma once

#include "engine/core/async.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class FileService {
public:
  FileService();  // becomes Current() and starts the worker
  ~FileService(); // carries out every requested write (and read) before returning
  FileService(const FileService &) = delete;
  FileService &operator=(const FileService &) = delete;

  // The App's file service. Asserts when there is none. Main thread only.
  static FileService &Current();
  static bool Exists();

  // Main thread. Fails when the file is missing or unreadable (logged unless it is just missing).
  AsyncPtr<std::string> ReadTextAsync(std::filesystem::path path);
  // Main thread. A safe write (see WriteFileAtomically); a failure is logged and fails the result.
  AsyncPtr<bool> WriteTextAsync(std::filesystem::path path, std::string text);

  // Main thread, once per frame before the updates: completes the finished operations asked for
  // before this call (those asked for from inside a completion wait for the next Pump). With
  // waitForPending it first waits for the worker, so an operation asked for in frame N completes
  // in exactly frame N+1 (fixed-step runs); without, it never blocks (the window).
  void Pump(bool waitForPending);
  // Blocks until the worker has carried out everything asked for (at quit); completing is still
  // Pump's job.
  void Flush();

private:
  struct Job {
    uint64_t seq = 0;
    std::filesystem::path path;
    std::string text; // the bytes to write, then the bytes read
    AsyncPtr<std::string> read;
    AsyncPtr<bool> write;
    bool ok = false;
    bool missing = false;
    std::string error;
  };

  void Request(Job job);
  void RunWorker();
  static void Carry(Job &job);
  static void Complete(Job &job);
  bool IdleLocked() const { return pending_.empty() && !busy_; }

  std::mutex mutex_;
  std::condition_variable work_; // to the worker: a job or the stop
  std::condition_variable idle_; // to waiters: the worker has nothing left
  std::deque<Job> pending_;
  std::deque<Job> done_;
  uint64_t nextSeq_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread::id mainThread_;
  std::thread worker_;
};

} // namespace engine
