/*
 * Sets up the pixel store of one picture plane and its default name, and copies a plane with its
 * pixels and its enabled state.
 */
#include "graphics/pictures/Channel.h"

namespace
{
LPCTSTR NameDerArt(int nArt)
{
    switch (nArt)
    {
    case CChannel::kIndex:
        return "Index";
    case CChannel::kRot:
        return "R";
    case CChannel::kGruen:
        return "G";
    case CChannel::kBlau:
        return "B";
    default:
        return "???";
    }
}
} // namespace

// Negative sizes become 0 and give an empty store, in which no position may be read or written.
CChannel::CChannel(int nArt, int nBreite, int nHoehe, LPCTSTR pszName)
    : m_nArt(nArt), m_nBreite(nBreite > 0 ? nBreite : 0), m_nHoehe(nHoehe > 0 ? nHoehe : 0),
      m_strName(pszName ? pszName : NameDerArt(nArt)),
      m_daten(static_cast<size_t>(m_nBreite) * static_cast<size_t>(m_nHoehe), 0)
{
}

CChannel::CChannel(const CChannel& quelle)
    : CRefObj(), m_nArt(quelle.m_nArt), m_nBreite(quelle.m_nBreite), m_nHoehe(quelle.m_nHoehe),
      m_strName(quelle.m_strName), m_bAktiv(quelle.m_bAktiv), m_daten(quelle.m_daten)
{
}
