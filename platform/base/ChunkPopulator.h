// Has the system back chunks of memory with pages on a thread of its own, in the order they are to
// be used and a few ahead of their user, so that the clearing of fresh pages runs on another core
// while the user fills the chunks before. Only a head start: populating never changes a byte, so the
// user may write into a chunk while it is being populated; where the system refuses, the chunks get
// their pages at their first writes, as without it. Staying a few chunks ahead keeps a user that
// stops early (a damaged file) from having the system back memory it never uses. The thread runs on
// another core than its user's, and only where there is one.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

class CChunkPopulator
{
public:
    // Has the system back nBytes from p with pages; false where it refuses.
    using Populate = bool (*)(std::byte* p, std::size_t nBytes) noexcept;
    static bool PopulateForWriting(std::byte* p, std::size_t nBytes) noexcept;

    // How many chunks the thread may be ahead of its user: clearing one takes the system a fraction of
    // the time a load takes to fill it, so that a few suffice to stay ahead.
    static constexpr std::size_t nAhead = 8;

    // Starts on the chunks of nChunk bytes each, none of which may be given back before this ends;
    // raises std::system_error where no thread can be started.
    CChunkPopulator(std::vector<std::byte*> chunks, std::size_t nChunk, Populate populate);
    // Stops after the chunk being populated and waits for the thread.
    ~CChunkPopulator();
    CChunkPopulator(const CChunkPopulator&) = delete;
    CChunkPopulator& operator=(const CChunkPopulator&) = delete;

    // The user has taken the first nTaken chunks: the thread skips what it has not reached of them
    // and may go on to nAhead chunks beyond them.
    void Taken(std::size_t nTaken) noexcept;

private:
    void Run() noexcept;

    const std::vector<std::byte*> m_chunks;
    const std::size_t m_nChunk;
    const Populate m_populate;
    // The chunks the user has taken; all of them once the thread is to stop.
    std::atomic<std::size_t> m_nTaken{0};
    std::thread m_thread;
};
