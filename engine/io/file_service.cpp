/*
 * Carries out text file reads and writes on one worker thread and reports their results on the
 * main thread. A request is numbered and queued in pending_, the worker does the I/O and moves the
 * job to done_, and Pump completes it from there, which is when the caller's AsyncResult succeeds
 * or fails. With a single worker and first-in, first-out queues, jobs run and complete in the
 * order requested. The mutex guards the queues and flags but is released during the I/O and the
 * completions.
 */
#include "engine/io/file_service.h"

#include "engine/core/log.h"
#include "engine/io/safe_file.h"

#include <cassert>
#include <memory>
#include <utility>

namespace engine {

namespace {
FileService *currentService = nullptr;
} // namespace

FileService::FileService() : mainThread_(std::this_thread::get_id()) {
  assert(!currentService &&
         "a FileService already exists - destroy the old App before making another");
  currentService = this;
  // Started in the constructor body, once the members the worker uses have been constructed.
  worker_ = std::thread([this] { RunWorker(); });
}

FileService::~FileService() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_one();
  // The worker empties pending_ before it returns, so this can block on remaining I/O. Jobs left
  // in done_ are not completed: their results neither succeed nor fail here.
  worker_.join();
  currentService = nullptr;
}

FileService &FileService::Current() {
  assert(currentService && "no FileService - did the test create an App?");
  return *currentService;
}

bool FileService::Exists() { return currentService != nullptr; }

AsyncPtr<std::string> FileService::ReadTextAsync(std::filesystem::path path) {
  Job job;
  job.path = std::move(path);
  job.read = std::make_shared<AsyncResult<std::string>>();
  // Keeps a share of the result for the caller, because the job itself is moved into the queue.
  auto op = job.read;
  Request(std::move(job));
  return op;
}

AsyncPtr<bool> FileService::WriteTextAsync(std::filesystem::path path, std::string text) {
  Job job;
  job.path = std::move(path);
  job.text = std::move(text);
  job.write = std::make_shared<AsyncResult<bool>>();
  auto op = job.write;
  Request(std::move(job));
  return op;
}

void FileService::Request(Job job) {
  assert(std::this_thread::get_id() == mainThread_ &&
         "FileService is main-thread only - hand work over through the Dispatcher");
  {
    std::lock_guard lock(mutex_);
    job.seq = nextSeq_++;
    pending_.push_back(std::move(job));
  }
  work_.notify_one();
}

void FileService::Pump(bool waitForPending) {
  assert(std::this_thread::get_id() == mainThread_ && "FileService::Pump is main-thread only");
  std::unique_lock lock(mutex_);
  // Limits this call to jobs requested before it. If nextSeq_ is 5, jobs up to 4 may complete,
  // while one requested by a callback gets 5 or more and waits for a later Pump, so callbacks that
  // keep asking for I/O cannot hold the loop here.
  const uint64_t end = nextSeq_;
  if (waitForPending) idle_.wait(lock, [this] { return IdleLocked(); });
  // One job at a time, unlocked while it completes: its callbacks may ask for more I/O.
  while (!done_.empty() && done_.front().seq < end) {
    Job job = std::move(done_.front());
    done_.pop_front();
    lock.unlock();
    Complete(job);
    lock.lock();
  }
}

// Waits for the worker only; finished jobs stay in done_ until Pump completes them.
void FileService::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return IdleLocked(); });
}

void FileService::RunWorker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    // Reached with an empty queue only when stopping_ is set; while jobs remain, the loop carries
    // on despite it.
    if (pending_.empty()) return; // stopping, and every requested write is on disk
    Job job = std::move(pending_.front());
    pending_.pop_front();
    // Marks the time when the job is in neither queue because the worker holds it unlocked.
    busy_ = true;
    lock.unlock();
    Carry(job);
    lock.lock();
    busy_ = false;
    // Stored before idle_ is notified and under the same lock, so a Pump that waited finds the
    // last result in done_.
    done_.push_back(std::move(job));
    if (pending_.empty()) idle_.notify_all();
  }
}

// Worker thread: only the I/O. Logging waits for Complete so that log lines (and the trace) keep
// the main thread's order.
void FileService::Carry(Job &job) {
  if (job.write) {
    job.ok = WriteFileAtomically(job.path, job.text, &job.error);
    return;
  }
  ReadFailure failure = ReadFailure::Missing;
  if (auto bytes = ReadFile(job.path, &job.error, &failure)) {
    job.text = std::move(*bytes);
    job.ok = true;
  } else {
    job.missing = failure == ReadFailure::Missing;
  }
}

void FileService::Complete(Job &job) {
  if (job.write) {
    if (job.ok) {
      job.write->Succeed(true);
    } else {
      Log::Error("File write failed: " + job.error);
      job.write->Fail();
    }
  } else if (job.ok) {
    job.read->Succeed(std::move(job.text));
  } else {
    // A missing file fails without a log line, leaving the caller to treat it as an ordinary
    // outcome; other read failures are logged as well.
    if (!job.missing) Log::Warning("File read failed: " + job.error);
    job.read->Fail();
  }
}

} // namespace engine
