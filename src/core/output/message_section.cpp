#include "core/output/message_section.h"

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/output/explanations.h"
#include "core/output/text_frame.h"
#include "core/output/text_output.h"
#include "core/util/message_language.h"

namespace rg4 {

void WriteMessageSection() {
  const std::size_t n = MessageCount();
  if (n == 0) return;
  const int device = TextOut().device;
  const bool tab = IsTabDevice(device);
  const bool html = IsHtmlDevice(device);

  // Numbers in the messages take the separator of the output's own numbers (in the tab file the
  // spreadsheet's, as SpreadsheetNumber gives them).
  const char separator = tab ? (Config().SpreadsheetDecimalSeparator == 1 ? '.' : ',')
                             : (Config().DecimalSeparator == 2 ? ',' : '.');

  WriteRaw("");
  WriteLine(MessageSectionHeading());
  if (!tab) {
    WriteLine(ThickRule());
    WriteRaw("");
    WriteLine(ThinRule());
  }
  if (html) text_output_detail::OpenHtmlTable(2);

  for (std::size_t i = 1; i <= n; ++i) {
    const std::string message = WithDecimalSeparator(MessageInLanguage(MessageText(i)), separator);
    const std::string detail =
        WithDecimalSeparator(MessageDetailInLanguage(MessageDetail(i)), separator);
    const std::string cause = GetMessageCause(i);
    const std::string remedy = GetMessageRemedy(i);
    if (tab) {
      WriteRaw(message + "\t" + cause + "\t" + remedy + "\t" + detail);
      continue;
    }
    // A detail too long for the message's line (an operating message naming both limits of the
    // compound) goes on its own line below it instead of running off the page.
    const std::string line = detail.empty() ? message : message + "  (" + detail + ")";
    if (html || line.size() <= TextLineWidth) {
      WriteTextRow(line);
    } else {
      WriteTextRow(message);
      WriteTextBlock("  (" + detail + ")");
    }
    WriteTextBlock(cause);
    WriteTextBlock(remedy);
    if (html) {
      text_output_detail::CloseHtmlTable();
      WriteLine("");
      text_output_detail::OpenHtmlTable(2);
    } else if (Config().SeparatorMode != 4) {
      WriteLine(ThinRule());
    }
  }
  if (html) text_output_detail::CloseHtmlTable();
}

}  // namespace rg4
