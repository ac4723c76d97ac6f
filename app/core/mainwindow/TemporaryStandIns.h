// TEMPORARY: a minimal stand-in for the web-link service, which is not in the tree yet, in its
// own namespace so it never clashes with the real one. Removed as soon as that class lands.
#pragma once

namespace mainwindow_standin {

class NetworkManager
{
public:
    void openUrlCorvane() { }
};

} // namespace mainwindow_standin
