// The plain reads and writes that the benchmarks of project files measure against: a file's bytes
// read or written without the object model, in pieces of 4 KiB.
#pragma once

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// The file's bytes read into the buffer piece by piece; answers the bytes read.
inline long DateiLesen(const std::string& strPfad, std::vector<char>& puffer)
{
    const int fd = ::open(strPfad.c_str(), O_RDONLY);
    long nGelesen = 0;
    for (ssize_t k; (k = ::read(fd, puffer.data(), puffer.size())) > 0;)
        nGelesen += k;
    ::close(fd);
    return nGelesen;
}

// The whole file in memory.
inline std::vector<char> DateiBytes(const std::string& strPfad)
{
    std::ifstream datei(strPfad, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(datei), {});
}

// The bytes written to a new file and synced to the disk; false when a write failed.
inline bool DateiSchreiben(const std::string& strZiel, const std::vector<char>& bytes)
{
    const int fd = ::open(strZiel.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool bGeschrieben = fd >= 0;
    for (std::size_t n = 0; bGeschrieben && n < bytes.size();)
    {
        const ssize_t k = ::write(fd, bytes.data() + n, std::min<std::size_t>(bytes.size() - n, 4096));
        bGeschrieben = k > 0;
        n += bGeschrieben ? static_cast<std::size_t>(k) : 0;
    }
    if (fd >= 0)
    {
        bGeschrieben = ::fsync(fd) == 0 && bGeschrieben;
        ::close(fd);
    }
    return bGeschrieben;
}
