#include "core/output/message_section.h"

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/output/explanations.h"
#include "core/output/text_frame.h"
#include "core/output/text_output.h"

namespace rg4 {

void WriteMessageSection() {
  const std::size_t n = MessageCount();
  if (n == 0) return;
  const int device = TextOut().device;
  const bool tab = IsTabDevice(device);
  const bool html = IsHtmlDevice(device);

  WriteRaw("");
  WriteLine("BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN");
  if (!tab) {
    WriteLine(ThickRule());
    WriteRaw("");
    WriteLine(ThinRule());
  }
  if (html) text_output_detail::OpenHtmlTable(2);

  for (std::size_t i = 1; i <= n; ++i) {
    const std::string message = MessageText(i);
    const std::string cause = GetMessageCause(i);
    const std::string remedy = GetMessageRemedy(i);
    if (tab) {
      WriteRaw(message + "\t" + cause + "\t" + remedy);
      continue;
    }
    WriteTextRow(message);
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
