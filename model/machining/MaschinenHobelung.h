// CHobelBearbeitung: the machine record of a planing (code 34): the planed stretch in metres along
// the member from the start plane of its body piece, whether the whole member is planed, and the
// sides text of the transfer that names the planed sides ("1" top, "2" right, "3" bottom, "4" left,
// always closed by "0").
#pragma once

#include "model/machining/MaschinenBearbeitung.h"
#include "platform/base/String.h"

class CHobelBearbeitung : public CMaschinenBearbeitung
{
public:
    static constexpr int kCode = 34;
    // The side of a stretch from the member's start (−3) and of any other (3).
    static constexpr int kSeiteAbAnfang = -3;
    static constexpr int kSeite = 3;

    // A record without positions: side 3, start, end and whole flag 0, no sides text.
    CHobelBearbeitung();
    // The stretch from dAnfang to dEnde; side −3 when it starts exactly at 0, else 3.
    CHobelBearbeitung(double dAnfang, double dEnde, const CString& seiten);
    // The whole member: side 3, whole flag 1, no positions.
    explicit CHobelBearbeitung(const CString& seiten);

    double GetAnfang() const { return m_dAnfang; }
    double GetEnde() const { return m_dEnde; }
    void SetStrecke(double dAnfang, double dEnde)
    {
        m_dAnfang = dAnfang;
        m_dEnde = dEnde;
    }
    int IstGanz() const { return m_nGanz; }
    const CString& GetSeiten() const { return m_seiten; }
    void SetSeiten(const CString& seiten) { m_seiten = seiten; }

private:
    double m_dAnfang = 0.0;
    double m_dEnde = 0.0;
    int m_nGanz = 0;
    CString m_seiten;
};
