// Placeholder until the application core lands.
namespace app_placeholder { int unused = 0; }
