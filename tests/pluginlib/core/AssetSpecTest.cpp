// Specification entries, the GPU readiness rule and the USB id filter, on small entries
// and on the built-in files.
#include "pluginlib/AssetSpecPrivate.h"
#include "pluginlib/EasyIo.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Corvane;

namespace {

// Reads asset entries from JSON and checks the rules applied to them: which fields survive wrong
// types, when a graphics card meets a requirement, and which USB ids are left for a version and
// region. Small cases go through parse, which gives an empty object for malformed text, and
// entries of the embedded files come through builtIn. Both end in AssetSpecPrivate, whose answers
// are compared with fixed values. The counts and versions expected of the embedded files have to
// change together with those files.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Gives the first entry in file order with this model. The platform is compared as a whole string,
// so "mac" does not match an entry marked "win|mac". Without a match the result is a default spec,
// which shows up as a failed comparison in the caller.
AssetSpec builtIn(const char *file, const char *model, const char *platform = nullptr)
{
    // toArray returns the array by value, so it lives through the loop although the object it came
    // from is already gone. A missing "list" is an empty array.
    for (const QJsonValue &value : EasyIo::jsonFromFile(file)["list"].toArray()) {
        const AssetSpec spec = AssetSpecPrivate::fromJson(value.toObject());
        if (spec.model == model && (!platform || spec.platform == platform))
            return spec;
    }
    return {};
}

} // namespace

TEST(AssetSpecTest, EntryParsing)
{
    const AssetSpec full = AssetSpecPrivate::fromJson(parse(
        R"({"title":"T","model":"M","version":"1.0","platform":"win|mac","deps":[{"version":"1.0"}],
            "usbSpec":{"ids":[]},"gpuSpec":{"rtxRequire":true},"assetType":"plugin"})"));
    EXPECT_EQ(full.title, "T");
    EXPECT_EQ(full.assetType, AssetType::Plugin);
    EXPECT_TRUE(AssetSpecPrivate::hasDependencies(full));
    EXPECT_TRUE(AssetSpecPrivate::supportsMac(full));
    EXPECT_TRUE(AssetSpecPrivate::supportsWin(full));
    EXPECT_TRUE(full.gpuSpec["rtxRequire"].toBool());
    EXPECT_EQ(AssetSpecPrivate::assetType(full), "plugin");

    // Each field has a wrong type or wrong letter case. Wrong types read as empty instead of being
    // converted, so 5 does not become "5", and "Mac" and "Plugin" are not recognised because both
    // lookups are case-sensitive.
    const AssetSpec odd = AssetSpecPrivate::fromJson(parse(
        R"({"title":5,"deps":{"version":"1"},"usbSpec":"x","gpuSpec":"x","platform":"Mac","assetType":"Plugin"})"));
    EXPECT_EQ(odd.title, "");
    EXPECT_FALSE(AssetSpecPrivate::hasDependencies(odd));
    EXPECT_TRUE(odd.usbSpec.isEmpty());
    EXPECT_TRUE(odd.gpuSpec.isEmpty());
    EXPECT_FALSE(AssetSpecPrivate::supportsMac(odd));
    EXPECT_EQ(odd.assetType, AssetType::None);

    EXPECT_EQ(AssetSpecPrivate::fromJson(parse(R"({"deps":"1.0"})")).deps.size(), 0);
    // A value without a type string gives an empty one.
    EXPECT_EQ(AssetSpecPrivate::typeToString(static_cast<AssetType>(9)), "");
    EXPECT_EQ(AssetSpecPrivate::toAssetType("product"), AssetType::Product);
}

TEST(AssetSpecTest, GpuReadiness)
{
    // The NVIDIA card comes second in the name list, so the card number has to be found behind
    // another vendor's "770".
    const char *rtx4070 = R"({"bSupportRtx":true,
        "listDisplayCardName":"Intel(R) UHD Graphics 770,NVIDIA GeForce RTX 4070",
        "nvidiaRamSizeGb":11.9})";
    // An empty requirement is met even by an unknown card, but any stated one, even "false", needs
    // card data. Memory is compared without rounding: 11.9 fails 12 and passes 11.5. Card numbers
    // compare by size, so 4070 passes 4060 and fails 4080. "RTX3080" without a space is still
    // read, and a name without a number passes when no rtxVersion is asked for.
    const struct
    {
        const char *gpu;
        const char *requirement;
        bool ready;
    } cases[] = {
        {"{}", "{}", true},
        {"{}", R"({"rtxRequire":false})", false},
        {R"({"bSupportRtx":false})", R"({"rtxRequire":false,"rtxVersion":0,"ramSizeInG":0})", true},
        {R"({"bSupportRtx":false})", R"({"rtxRequire":true})", false},
        {rtx4070, R"({"rtxRequire":true,"rtxVersion":4060,"ramSizeInG":12})", false},
        {rtx4070, R"({"rtxRequire":true,"rtxVersion":4060,"ramSizeInG":11.5})", true},
        {rtx4070, R"({"rtxRequire":true,"rtxVersion":4080,"ramSizeInG":8})", false},
        {rtx4070, R"({"rtxRequire":false})", false}, // an RTX card does not meet "false"
        {R"({"bSupportRtx":true,"listDisplayCardName":"GeForce RTX3080","nvidiaRamSizeGb":10})",
         R"({"rtxRequire":true,"rtxVersion":3080,"ramSizeInG":10})", true},
        {R"({"bSupportRtx":true,"listDisplayCardName":"RTX","nvidiaRamSizeGb":1e300})",
         R"({"rtxRequire":true})", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AssetSpecPrivate::gpuReady(parse(c.gpu), parse(c.requirement)), c.ready)
            << c.gpu << " vs " << c.requirement;
}

TEST(AssetSpecTest, UsbFilterByVersionAndRegion)
{
    // The filter is a pair of region and version. The version asked for is separate from the
    // entry's own 1.0.3.
    const AssetSpec sorrine = builtIn(":/wyb-plugins/plugins.json", "CorvaneSorrine");
    ASSERT_EQ(sorrine.version, "1.0.3");
    // An empty version switches the version filter off. Otherwise an id appears from its starting
    // version on: none at 1.0.18, the first at 1.0.19.
    const struct
    {
        const char *version;
        QStringList names;
    } versions[] = {
        {"", {"NevornG2", "NevornPro"}},
        {"1.0.18", {}},
        {"1.0.19", {"NevornG2"}},
        {"2.0.0", {"NevornG2", "NevornPro"}},
    };
    for (const auto &v : versions) {
        const AssetUsbSpec usb = AssetSpecPrivate::usbSpec(sorrine, {"", v.version});
        EXPECT_EQ(usb.ids.keys(), v.names) << v.version;
        EXPECT_TRUE(usb.autoHidden);
    }
    EXPECT_EQ(AssetSpecPrivate::usbSpec(sorrine, {"", "2.0.0"}).ids.value("NevornG2").pid, "2553");

    const AssetSpec velintra = builtIn(":/wyb-plugins/plugins.json", "CorvaneVelintra");
    EXPECT_TRUE(AssetSpecPrivate::usbSpec(velintra, {"us", ""}).autoHidden);
    // The region can change the flags as well as the ids: here it turns autoHidden off.
    const AssetUsbSpec cn = AssetSpecPrivate::usbSpec(velintra, {"CN", ""});
    EXPECT_FALSE(cn.autoHidden);
    EXPECT_TRUE(cn.ids.isEmpty());

    // "Old" is gone at exactly 2.0, so the retire version itself is already excluded. An id
    // without a pid is dropped, and of two ids with one name the later wins, leaving 0003. The
    // "tw" block is found for "TW" and replaces only what it names, so cdcEnabled keeps its outer
    // value.
    const AssetUsbSpec retired = AssetSpecPrivate::usbSpec(
        parse(R"({"name":"n","cdcEnabled":true,"ids":[
            {"vid":"07ca","pid":"0001","name":"Old","retire":"2.0"},
            {"vid":"07ca","name":"NoPid"},
            {"vid":"07ca","pid":"0002","name":"Dup"},{"vid":"07ca","pid":"0003","name":"Dup"}],
            "tw":{"name":"taiwan"}})"),
        {"TW", "2.0"});
    EXPECT_EQ(retired.name, "taiwan");
    EXPECT_TRUE(retired.cdcEnabled);
    EXPECT_EQ(retired.ids.keys(), QStringList{"Dup"});
    EXPECT_EQ(retired.ids.value("Dup").pid, "0003");
}

TEST(AssetSpecTest, BuiltInFilesCarryTheTables)
{
    const QJsonObject plugins = EasyIo::jsonFromFile(":/wyb-plugins/plugins.json");
    EXPECT_EQ(plugins["updated"].toString(), "2024/11/12 10:01:05");
    EXPECT_EQ(plugins["list"].toArray().size(), 6);
    const AssetSpec center = builtIn(":/wyb-plugins/plugins.json", "CorvaneCenter");
    EXPECT_EQ(center.deps.size(), 33);
    // Checking both ends of the list shows that the file's order is kept.
    EXPECT_EQ(center.deps.first()["version"].toString(), "2.0.2");
    EXPECT_EQ(center.deps.last()["obs"].toString(), "29.1.2");

    const QJsonObject apps = EasyIo::jsonFromFile(":/wyb-apps/apps.json");
    EXPECT_EQ(apps["list"].toArray().size(), 5);
    const AssetSpec tavrinMac = builtIn(":/wyb-apps/apps.json", "Tavrin", "mac");
    const AssetUsbSpec usb = AssetSpecPrivate::usbSpec(tavrinMac, {"", "4.0.4"});
    EXPECT_EQ(usb.ids.size(), 6); // NevornPro comes with 4.0.5
    // Without a version all seven ids are listed, one more than for 4.0.4.
    EXPECT_EQ(AssetSpecPrivate::usbSpec(tavrinMac, {"", ""}).ids.size(), 7);
}
