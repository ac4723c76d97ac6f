// The cached volume block of a card's extension unit and the thread that writes it back.
#pragma once

#include "device/controller/ControllerDeps.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace WYBSDK::Device::Controller {

// Volume levels change in quick runs while a slider moves; each change updates the cached
// block at once and a writer thread sends the whole block after it, so a caller never waits
// on the device and only the last state of a run has to reach it.
//
// Thread-safety: every member may be called from any thread; the block is guarded by its own
// mutex, which the writer holds only while it takes and sends the block. The extension unit
// is borrowed and must stay open until close() (or the destructor) has returned.
class VolumeBlock
{
public:
    VolumeBlock() = default;
    ~VolumeBlock();

    VolumeBlock(const VolumeBlock &) = delete;
    VolumeBlock &operator=(const VolumeBlock &) = delete;

    // Reads the block from the device and starts the writer; on failure nothing runs.
    int open(UVC::XUControl &xu);
    // Stops the writer after it has sent a change still pending, and drops the block.
    void close();

    // One byte of the block; an index outside the block read at open is refused.
    int get(int index, int &value);
    int set(int index, int value);

private:
    void writerBody();

    UVC::XUControl *m_xu = nullptr;
    std::vector<unsigned char> m_data;
    std::thread m_writer;
    bool m_stop = true;
    // Set by a change, cleared by the writer once it has taken the block; the writer waits on
    // it (and the stop flag) so a change made while it was writing is not lost.
    bool m_pending = false;
    std::condition_variable m_condition;
    std::mutex m_mutex;
};

} // namespace WYBSDK::Device::Controller
