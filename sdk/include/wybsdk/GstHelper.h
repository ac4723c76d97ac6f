// Media-framework (GStreamer) helpers: format tables, caps, elements and pipelines.
#pragma once

#include "wybsdk/WybAudioFormat.h"
#include "wybsdk/WybBackground.h"
#include "wybsdk/WybFrameRate.h"
#include "wybsdk/WybGraphicsAPI.h"
#include "wybsdk/WybList.h"
#include "wybsdk/WybMediaInfo.h"
#include "wybsdk/WybMediaType.h"
#include "wybsdk/WybResolution.h"
#include "wybsdk/WybVideoFormat.h"

#include <cstdint>
#include <string>
#include <utility>

typedef struct _GstBin GstBin;
typedef struct _GstCaps GstCaps;
typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;
typedef struct _GstSample GstSample;
typedef struct _GstStructure GstStructure;

// Reentrant: no function keeps state; insertElement and removePipelineElement block their
// caller while the pipeline's streaming thread does the work, so the caller must not hold
// locks that thread needs.
namespace WYBSDK {
namespace Utility {

// Format tables.
WybVideoFormat getVideoFormat(const std::string &text);
// (media type, format name); both empty for values outside the table.
std::pair<std::string, std::string> getVideoFormat(WybVideoFormat format);
WybAudioFormat getAudioFormat(const std::string &text);
std::pair<std::string, std::string> getAudioFormat(WybAudioFormat format);
// 0, or -8 for Unknown, RGB10A2 and values outside the table (outputs untouched).
int32_t getVideoFormatString(WybVideoFormat format, std::string &mediaType,
                             std::string &formatName);
bool isRGB(WybVideoFormat format);
WybAudioFormat getAudioCaptureFormat();
WybMediaType getMediaType(WybMediaCodec codec);
int32_t getFlipMethod(Graph::WybFlipMethod method);

// Element and memory names of each graphics back end; empty where a back end has none.
std::string getFormatName(Graph::WybGraphicsAPI api, bool tenBit);
std::string getUploadName(Graph::WybGraphicsAPI api);
std::string getDownloadName(Graph::WybGraphicsAPI api);
std::string getTestName(Graph::WybGraphicsAPI api);
std::string getMixerName(Graph::WybGraphicsAPI api);
std::string getMemoryName(Graph::WybGraphicsAPI api);
std::string getConvertName(Graph::WybGraphicsAPI api);
std::string getPreviewName(Graph::WybGraphicsAPI api);
std::string getTransformationName(Graph::WybGraphicsAPI api);
std::string getBeautyFaceName(Graph::WybGraphicsAPI api);
std::string getHSLName(Graph::WybGraphicsAPI api);
std::string getLUTName(Graph::WybGraphicsAPI api);
std::string getLGGName(Graph::WybGraphicsAPI api);
std::string getToneAdjustName(Graph::WybGraphicsAPI api);
std::string getWhiteBalanceName(Graph::WybGraphicsAPI api);
std::string getProcAmpName(Graph::WybGraphicsAPI api);
std::string getColorCorrectionName(Graph::WybGraphicsAPI api);
std::string getLongLegName(Graph::WybGraphicsAPI api);
std::string getVibranceName(Graph::WybGraphicsAPI api);
std::string getRGBCurveName(Graph::WybGraphicsAPI api);
std::string getPerspectiveTransformName(Graph::WybGraphicsAPI api);
std::string getBlurName(Graph::WybGraphicsAPI api);

// Elements, structures and caps.
GstElement *createElement(const char *factoryName, const char *elementName);
GstElement *addElement(GstBin *bin, const char *factoryName, const char *elementName);
bool connectElement(GstPad *sourcePad, GstElement *element);
bool removeElement(GstElement *element);
bool getStructureString(const GstStructure *structure, const char *field, std::string &value);
bool getStructureBoolean(const GstStructure *structure, const char *field, bool &value);
WybMediaType getPadMediaType(GstPad *pad);
WybResolution getPadResolution(GstPad *pad);
bool parsePadMediaInfo(GstPad *pad, WybMediaInfo &info);
bool parseAudioCaps(const GstCaps *caps, int &rate, int &channels);
std::string getGstMemoryName(const GstCaps *caps);
bool isSystemMemory(const GstCaps *caps);
bool isGLMemory(const GstCaps *caps);
bool isVulkanMemory(const GstCaps *caps);

// New caps (the caller unrefs them), or null.
GstCaps *createCaps(WybVideoFormat format, Graph::WybGraphicsAPI api,
                    const WybResolution &resolution, const WybFrameRate &frameRate);
GstCaps *createCaps(Graph::WybGraphicsAPI api, const WybResolution &resolution,
                    const WybFrameRate &frameRate, bool tenBit, bool squarePixels);
GstCaps *createCaps(WybVideoFormat format, const WybResolution &resolution,
                    const WybFrameRate &frameRate);
GstCaps *createCaps(WybVideoFormat format, const WybResolution &resolution);
GstCaps *createCaps(WybAudioFormat format, int rate, int channels,
                    const std::string &channelMask);
// Pipelines.
void insertElement(GstElement *upstream, GstElement *element);
void insertElement(GstElement *upstream, const WybList<GstElement *> &elements);
void removePipelineElement(GstElement *element);
void removePipelineElement(const WybList<GstElement *> &elements);
// 0 when the pipeline reached PLAYING within the time-out (nanoseconds), else -9.
int32_t runPipeline(GstElement *pipeline, uint64_t timeoutNs);
void updateBackground(GstElement *element, const WybBackground &background);
// A new sample of the target format in system memory, or null.
GstSample *downloadSample(GstSample *sample, WybVideoFormat format, Graph::WybGraphicsAPI api,
                          const char *pipelineName);

} // namespace Utility
} // namespace WYBSDK
