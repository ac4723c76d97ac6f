// Placeholder until the plug-in library sources land.
namespace pluginlib_placeholder { int unused = 0; }
