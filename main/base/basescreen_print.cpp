// BASESCRN's print request: CABID's focus handler prints the list that the
// cut-list window holds, with the heading and the data the user entered.
#include <QCheckBox>

#include "main/base/basescreen.h"
#include "main/base/core/baseprintout.h"
#include "main/frame/cutlistwindow.h"
#include "main/frame/frame.h"
#include "common/ui/clock.h"
#include "common/ui/messages.h"
#include "common/ui/numericbox.h"
#include "common/ui/printer.h"
#include "common/ui/text.h"

namespace vlwin {

namespace {

bool Send(orbeny::Printer& printer, const PrintItem& item)
{
    switch (item.kind) {
    case PrintItem::Kind::Portrait: return printer.setOrientation(orbeny::PageOrientation::Portrait);
    case PrintItem::Kind::Font: return printer.setFont(orbeny::FromCp1252(item.text), item.value);
    case PrintItem::Kind::Tab: return printer.tab(item.column);
    case PrintItem::Kind::Text: return printer.printText(orbeny::FromCp1252(item.text));
    case PrintItem::Kind::Number: return printer.printNumber(item.value);
    case PrintItem::Kind::EndLine: return printer.endLine();
    case PrintItem::Kind::EndDoc: return printer.endDoc();
    }
    return false;
}

} // namespace

void PrintBaseCutList(BaseScreen& screen)
{
    Frame& frame = screen.frame();
    const ProgramState& s = frame.state();

    BasePrintInput in;
    in.JobName = s.JobName;
    in.CabinetType = s.CabinetType;
    in.dateText = orbeny::ToCp1252(orbeny::ShortDateText());
    in.boxes = ReadBaseBoxes(screen);
    in.ApronHeight = s.ApronHeight;
    in.DrawerOpeningHeight = s.DrawerOpeningHeight;
    if (frame.isLoaded(Frame::Window::CutList)) in.lines = frame.cutListWindow()->lines();

    orbeny::Printer& printer = orbeny::ThePrinter();
    printer.setDocumentName(QStringLiteral("cutlist"), orbeny::FromCp1252(in.boxes.CABID));
    for (const PrintItem& item : BaseCutListPrintout(in)) {
        if (Send(printer, item)) continue;
        // One message per printout: what is printed so far goes out as it is.
        orbeny::ShowPrinterError(&screen);
        if (item.kind != PrintItem::Kind::EndDoc) printer.endDoc();
        return;
    }
}

} // namespace vlwin
