// CDataChangedParam: the object of the view update with which a settings page tells the active
// sheet which settings that affect drawing changed.
#pragma once

#include "platform/base/Object.h"

class CDataChangedParam : public CObject
{
public:
    // The hint of the update that carries it, and the hint of changed member texts (without one).
    static constexpr LPARAM kHint = 8;
    static constexpr LPARAM kHintBeschriftung = 7;

    // The settings that changed.
    enum EFlags
    {
        kOeffnungsflaeche = 0x1,
        kSchifterAbbund = 0x2,
        kZwischenmass = 0x4,
        kPfettenMessung = 0x8,
        kDoppelzangenZugabe = 0x10,
        kKoordinaten = 0x20,
        kVerdeckteFarbe = 0x40,
        kVerdecktGebrochen = 0x80,
        kKervenImmer = 0x100,
        kDxfMehrflaechen = 0x200,
        kKervenDetails = 0x400
    };

    explicit CDataChangedParam(int nFlags) : m_nFlags(nFlags) {}

    // The flag when the page's value differs from the setting's, else 0.
    template <class T> static int IfChanged(const T& page, const T& setting, int nFlag)
    {
        return page != setting ? nFlag : 0;
    }

    int m_nFlags;
};
