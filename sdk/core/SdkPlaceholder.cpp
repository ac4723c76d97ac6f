// Placeholder until the SDK core sources land.
namespace sdk_placeholder { int unused = 0; }
