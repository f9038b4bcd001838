// CBaseObj: the interface of small objects that write themselves to plain file streams, and CRefObj,
// such an object with a bare use counter. By convention Write puts a 32-bit version 1 before the
// data, and Read answers the version less one, without reading further, when it is not 1.
#pragma once

#include <cstdio>

class CBaseObj
{
public:
    virtual void Clear() {}
    // 0 when the object was read.
    virtual int Read(std::FILE*) { return 0; }
    virtual void Write(std::FILE*) {}
    virtual ~CBaseObj() = default;
};

// Counted by its holders, which delete it when their release brings the counter to 0; it keeps no
// referrers, so a plain pointer to one is not emptied when it dies.
class CRefObj : public CBaseObj
{
public:
    void AddRef() { ++m_nCount; }
    // Never deletes the object.
    void Release() { --m_nCount; }
    int GetCount() const { return m_nCount; }

private:
    int m_nCount = 0;
};
