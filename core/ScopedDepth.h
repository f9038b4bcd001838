// CScopedDepth: one level of a nesting counter (a pass that must not run inside itself, a draw that
// only its outermost level does) for the lifetime of the guard, also when the level ends by an
// exception.
#pragma once

class CScopedDepth
{
public:
    explicit CScopedDepth(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~CScopedDepth() { --m_nDepth; }
    CScopedDepth(const CScopedDepth&) = delete;
    CScopedDepth& operator=(const CScopedDepth&) = delete;

private:
    int& m_nDepth;
};
