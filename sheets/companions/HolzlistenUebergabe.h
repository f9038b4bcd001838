// CHolzlistenUebergabe: what a sheet's timber-list command hands to the timber-list program: the
// members it collects (those the sheet's active area draws, or all of the project's, the members
// of lathing divisions left out on request), one transfer record per body piece of each, and the
// transfer file written from them with the project's header and addresses. Round timber, metal
// parts and the kind "Dachtraglattung" are never handed over; the first two are told to the user.
// It lives for one command and holds the members without owning them: nothing removes a member
// while the command runs.
#pragma once

#include "model/lists/TransferSaetze.h"
#include "platform/base/String.h"

#include <memory>
#include <vector>

class CArbeitsBlatt;
class CBauvorhaben;
class CGraphObjArray;
class CHolz;

class CHolzlistenUebergabe
{
public:
    // Collects the members of the command (ID_QORVIN_SICHTBARE_HOELZER those of the sheet's active
    // area, the others all, ID_QORVIN_OHNE_LATTEN without laths) and makes their records, telling
    // what it left out; when no record is left, it tells that nothing is handed over.
    CHolzlistenUebergabe(CArbeitsBlatt& blatt, UINT nBefehl);
    // The pieces of the members collect and make nothing: for collecting by hand.
    explicit CHolzlistenUebergabe(bool bOhneLatten) : m_bOhneLatten(bOhneLatten) {}

    // The members behind the graphic objects, each once, in the order first met; answers how many
    // the collection holds.
    int SammleSichtbareHoelzer(const CGraphObjArray& objekte);
    // Every member of the project's store.
    int SammleAlleHoelzer();
    // One record per body piece of each collected member, one planing calculator for all.
    void ErzeugeTransferHoelzer();
    // Writes the transfer file: the project's header and its three addresses (an empty one, the
    // firm's, the customer's), the records. Throws CTransferFileError; the file then stays as it was.
    void SchreibeTransferDatei(const CString& strPfad, const CBauvorhaben& projekt) const;

    const std::vector<CHolz*>& GetHoelzer() const { return m_Hoelzer; }
    const std::vector<std::unique_ptr<CTransferHolz>>& GetSaetze() const { return m_Saetze; }

private:
    // Adds the member unless it has no body, is of a kind never handed over or is round timber
    // (remembered).
    void Nimm(CHolz* pHolz);
    // Tells the round timber left out, once, after a collection.
    void MeldeRundholz() const;

    bool m_bOhneLatten = false;
    bool m_bRundholz = false;
    std::vector<CHolz*> m_Hoelzer;
    std::vector<std::unique_ptr<CTransferHolz>> m_Saetze;
};
