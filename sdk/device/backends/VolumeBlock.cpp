// The cached volume block of a card's extension unit and the thread that writes it back.
#include "VolumeBlock.h"

#include "core/SdkStatus.h"
#include "device/controller/ExtensionLayout.h"

#include <wybsdk/WybLogger.h>

#include <pthread.h>
#include <system_error>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;
using namespace Layout;

namespace {

// The volume block is opened with the controller; its log readers know this module name.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

void warnAtOpen(const char *text)
{
    WYB_LOG_AS_FUNCTION("openDevice", ::WYBSDK::Log::WybLogLevel::WARNING, "%s", text);
}

} // namespace

VolumeBlock::~VolumeBlock()
{
    close();
}

int VolumeBlock::open(UVC::XUControl &xu)
{
    int size = 0;
    int rc = xu.getXUSize(kSelectorVolume, size);
    if (rc == kOk && size <= 0)
        rc = kRequestFailed;
    if (rc != kOk) {
        warnAtOpen("Failed to get extension size");
        return rc;
    }
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    rc = xu.getXU(kSelectorVolume, data.data(), size);
    if (rc != kOk) {
        warnAtOpen("Failed to get volume data");
        return rc;
    }
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_xu = &xu;
        m_data = std::move(data);
        m_stop = false;
        m_pending = false;
    }
    try {
        m_writer = std::thread([this] { writerBody(); });
    } catch (const std::system_error &) {
        // The platform refused a thread: without a writer, volume changes would be lost
        // silently, so the open fails instead.
        warnAtOpen("Failed to start volume thread");
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = true;
        return kRequestFailed;
    }
    return kOk;
}

void VolumeBlock::close()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = true;
    }
    m_condition.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    std::lock_guard<std::mutex> guard(m_mutex);
    m_data.clear();
    m_pending = false;
    m_xu = nullptr;
}

void VolumeBlock::writerBody()
{
    pthread_setname_np(pthread_self(), "wyb-volume");
    int reported = 0;
    // The result is not needed: the block keeps the length read at open, which is what a
    // write must carry anyway.
    (void)m_xu->getXUSize(kSelectorVolume, reported);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_condition.wait(lock, [this] { return m_stop || m_pending; });
        // A change made just before close still reaches the device: the block is written
        // before the stop request is honoured, so the device ends with the last cached block.
        if (m_pending) {
            m_pending = false;
            // A failed write is not retried: the next change sends the whole block again.
            (void)m_xu->setXU(kSelectorVolume, m_data.data(), static_cast<int>(m_data.size()));
        }
        if (m_stop)
            return;
    }
}

int VolumeBlock::get(int index, int &value)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= m_data.size())
        return kInvalidArgument;
    value = m_data[static_cast<std::size_t>(index)];
    return kOk;
}

int VolumeBlock::set(int index, int value)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= m_data.size())
        return kInvalidArgument;
    m_data[static_cast<std::size_t>(index)] = static_cast<unsigned char>(value & 0xFF);
    m_pending = true;
    m_condition.notify_one();
    return kOk;
}

} // namespace WYBSDK::Device::Controller
