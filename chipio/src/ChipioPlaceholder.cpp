// Placeholder until the chip I/O sources land.
namespace chipio_placeholder { int unused = 0; }
