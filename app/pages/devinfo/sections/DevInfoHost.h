// What a section of the information page asks of the page that holds it.
#pragma once

// Implemented by the page core; the sections borrow it for their lifetime (they are children of
// the page).
class DevInfoHost
{
public:
    virtual ~DevInfoHost() = default;

    // Stops and restarts the state poll around a relink of the card.
    virtual void pausePoll() = 0;
    virtual void resumePoll() = 0;
    // Looks the card's controller up again after it relinked.
    virtual void refetchController() = 0;
    // Hands the current controller to the audio task threads.
    virtual void handControllerToThreads() = 0;
};
