// Working room of the planar booleans that keeps the room of its arrays from one operation to the
// next on the same thread: a small operation would otherwise spend a good part of its time taking
// memory for its arrays and giving it back. A room is lent to one caller at a time, so that an
// operation started inside another takes a room of its own; a room that grew large goes back to the
// general allocator rather than staying with the thread.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The bytes the arrays hold room for.
template <class... Feld> std::size_t RaumBytes(const Feld&... felder)
{
    return (std::size_t{0} + ... + (felder.capacity() * sizeof(typename Feld::value_type)));
}

// Lends a room of the thread's stock, or a new one; Raum tells its size by Bytes().
template <class Raum> class CGeliehenerRaum
{
    static constexpr std::size_t MaxBytes = 1 << 20;
    static constexpr std::size_t MaxRaeume = 4;

public:
    CGeliehenerRaum()
    {
        std::vector<std::unique_ptr<Raum>>& vorrat = Vorrat();
        vorrat.reserve(MaxRaeume);
        if (vorrat.empty())
            m_pRaum = std::make_unique<Raum>();
        else
        {
            m_pRaum = std::move(vorrat.back());
            vorrat.pop_back();
        }
    }
    CGeliehenerRaum(const CGeliehenerRaum&) = delete;
    CGeliehenerRaum& operator=(const CGeliehenerRaum&) = delete;
    ~CGeliehenerRaum()
    {
        // The stock has its room already, so giving back never allocates.
        std::vector<std::unique_ptr<Raum>>& vorrat = Vorrat();
        if (m_pRaum->Bytes() <= MaxBytes && vorrat.size() < vorrat.capacity())
            vorrat.push_back(std::move(m_pRaum));
    }

    Raum& operator*() const { return *m_pRaum; }
    Raum* operator->() const { return m_pRaum.get(); }

private:
    static std::vector<std::unique_ptr<Raum>>& Vorrat()
    {
        // The library is loaded with the program: its thread data lies at a fixed offset.
        __attribute__((tls_model("initial-exec"))) thread_local std::vector<std::unique_ptr<Raum>> vorrat;
        return vorrat;
    }

    std::unique_ptr<Raum> m_pRaum;
};
