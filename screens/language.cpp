// The language choice (shown by itself at the very first start) and the credits with the
// creator's contact addresses.
#include <cmath>
#include <string>

#include "app/links.h"
#include "screens/diner.h"

namespace tarragon {

// Used when the "Contacts" resource is missing or one of its lines is unusable.
const Diner::Contacts Diner::ContactDefaults = {
    "tarragon.cafe@example.com",
    "tarragon_cafe",
    "https://messenger.example/",
};

namespace {

// Strips blanks and line breaks from both ends; text made only of those becomes empty.
// LoadContacts splits at "\n" alone, so this also removes the "\r" of Windows line endings.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  // b is the index of the last kept character, hence the + 1: with a = 2 and b = 3, two characters
  // are kept.
  return s.substr(a, b - a + 1);
}

// Plain ASCII ranges make the answer independent of the locale, and the bytes of a multi-byte
// UTF-8 letter all fail.
bool Word(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// An address that goes into a "mailto:" link as it is: one "@", no spaces, and nothing that a
// mail program reads as a header or a second recipient ("?", "&", ",", "%").
bool GoodEmail(const std::string& s) {
  // The shortest address that can pass has one character on each side of the "@".
  if (s.size() < 3 || s.size() > 120) return false;
  size_t at = s.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= s.size()) return false;
  if (s.find('@', at + 1) != std::string::npos) return false;
  for (char c : s)
    if (!Word(c) && c != '.' && c != '_' && c != '-' && c != '+' && c != '@') return false;
  return true;
}

// Expects the name without its leading "@", which LoadContacts removes first.
bool GoodHandle(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!Word(c) && c != '_') return false;
  return true;
}

// Only web links are opened for the messenger; the prefix must end where the handle begins.
bool GoodProfile(const std::string& s) {
  if (s.size() > 200 || s.rfind("https://", 0) != 0 || s.size() <= 8) return false;
  for (char c : s)
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F || c == '"' ||
        c == '<' || c == '>' || c == '\\')
      return false;
  // Credits appends the handle with nothing in between, so the prefix has to end in a path slash
  // or in the "=" of a query.
  return s.back() == '/' || s.back() == '=';
}

}  // namespace

// Reads "key = value" lines and overwrites a contact only when its new value passes the check, so
// a bad line leaves the earlier value in place. The result counts accepted lines: a repeated key
// counts again and its last good value wins.
int Diner::LoadContacts(const std::string& text) {
  int accepted = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start));
    // Moved on before the checks below, because their continue would otherwise read the same line
    // forever.
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    // Only the first "=" splits the line, so a profile link that itself contains "=" stays whole.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(line.substr(0, eq));
    std::string value = Trim(line.substr(eq + 1));
    if (key == "email" && GoodEmail(value)) {
      contacts.email = value;
      ++accepted;
    } else if (key == "handle") {
      // The handle is stored bare, since Credits puts its own "@" in front. One "@" is dropped; a
      // second one makes GoodHandle refuse the value.
      if (!value.empty() && value[0] == '@') value.erase(0, 1);
      if (GoodHandle(value)) {
        contacts.handle = value;
        ++accepted;
      }
    } else if (key == "profile" && GoodProfile(value)) {
      contacts.profile = value;
      ++accepted;
    }
  }
  return accepted;
}

void Diner::Languages() {
  Pic("paidChef", 360, 174 + 4 * std::sin(2 * tick), 204, White);
  Frame(360, 328, 520, 98);
  Label("T A R R A G O N", 360, 330, 43, Gold, 472);
  Frame(360, 809, 666, 784);
  Pic("globe", 360, 483, 61, White);
  Label(Words("انتخاب زبان", "Choose a language", "Dil seç", "اختر اللغة"), 360, 556, 34, Cream,
        640);

  // Rows run FA, TR, EN, AR from top to bottom. Names, Codes and lang go by id, not by the row
  // number k.
  static const int Order[4] = {0, 2, 1, 3};
  static const char* const Codes[4] = {"FA", "EN", "TR", "AR"};
  for (int k = 0; k < 4; ++k) {
    const int id = Order[k];
    const int y = 678 + 138 * k;
    // Nothing is marked at the first start, when lang does not yet hold a choice of the player's.
    const bool marked = id == lang && !first;
    Btn(
        360, y, 552, 111, Names[id],
        [this, id] {
          // Both fields are set before the callback and Back run, so these already see the new
          // language and a finished first start.
          first = false;
          lang = id;
          if (languageChanged) languageChanged(id);
          Back();
        },
        marked ? 1 : 0, 34);
    Label(Codes[id], 156, static_cast<float>(y), 23, marked ? Ink : Gold, 70);
    Pic(marked ? "checkFood" : "foodNext", 562, static_cast<float>(y), 37, White);
  }

  offset = static_cast<float>(extra);
  if (first)
    Label("TARRAGON   /   1.0.2", 360, 1300, 21, Lavender, 370);
  else
    Bottom();
}

void Diner::Credits() {
  Top(Words("دربارهٔ سازنده", "Creator", "Yapımcı", "عن المطوّر"));
  Pic("paidChef", 360, 318 + 5 * std::sin(2 * tick), 294, White);
  Frame(360, 861, 666, 714);
  Label("T A R R A G O N    /    1.0.2", 360, 579, 29, Gold, 526);
  Label(Words("برای پیشنهاد، همکاری یا گزارش مشکل پیام بده.",
              "Get in touch for feedback, bugs or collaborations.",
              "Öneri, hata bildirimi veya iş birliği için yaz.",
              "للاقتراحات أو التعاون أو الإبلاغ عن مشكلة، راسلني."),
        360, 698, 24, Lavender, 592);

  const std::string email = contacts.email;
  const std::string handle = "@" + contacts.handle;
  struct Block {
    int top;
    std::string kind, value, link, open;
  };
  const Block blocks[2] = {
      {804, Words("ایمیل", "Email", "E-posta", "البريد الإلكتروني"), email, "mailto:" + email,
       Words("نوشتن ایمیل", "Write email", "E-posta yaz", "كتابة بريد")},
      {1014, Words("تلگرام", "Telegram", "Telegram", "تيليجرام"), handle,
       contacts.profile + handle.substr(1),
       Words("باز کردن تلگرام", "Open Telegram", "Telegram’ı aç", "فتح تيليجرام")},
  };
  const std::string copied = Words("کپی شد", "Copied", "Kopyalandı", "تم النسخ");
  for (const Block& b : blocks) {
    Label(b.kind, 360, static_cast<float>(b.top), 24, Gold, 640);
    // The address is shown as it is: no dictionary, no language digits, no shaping.
    if (pen) pen->Text(b.value, 360, b.top + 50 + offset, 28, Cream, 573);
    // The button actions keep their own copies, because blocks is gone once this method returns.
    const std::string link = b.link, value = b.value;
    Btn(
        216, b.top + 126, 265, 64, b.open,
        [this, link] {
          // The second argument tells the host what to do: false opens the link, true in the copy
          // button below copies the text.
          if (contact && OpenableLink(link)) contact(link, false);
        },
        2, 23);
    Btn(
        505, b.top + 126, 265, 64, Words("کپی", "Copy", "Kopyala", "نسخ"),
        [this, value, copied] {
          if (contact) contact(value, true);
          Toast(copied);
        },
        0, 23);
  }
  Bottom();
}

}  // namespace tarragon
