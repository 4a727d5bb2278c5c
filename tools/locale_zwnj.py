#!/usr/bin/env python3
"""Restores the zero-width non-joiners (U+200C) of Persian texts that were written without them,
the way the game spells them (see locale/README.md). Reads lines on stdin, or texts as arguments,
and prints them restored. A text that already has its non-joiners comes out unchanged."""
import re
import sys

Z = "\u200c"
# Letters that join the letter after them: a suffix or prefix after one of these needs a ZWNJ.
JOINING = set("بپتثجچحخسشصضطظعغفقکگلمنهیئ")

# Whole words, spelled without and with their non-joiners.
WORDS = {
    "نیمهشب": "نیمه‌شب", "ماهگرفته": "ماه‌گرفته", "خونآشامها": "خون‌آشام‌ها",
    "نفرینشده": "نفرین‌شده", "بینهایت": "بی‌نهایت", "سهسر": "سه‌سر", "سهتایی": "سه‌تایی",
    "سهبرابر": "سه‌برابر", "سهمرحلهای": "سه‌مرحله‌ای", "شستوشو": "شست‌وشو",
    "علامتدار": "علامت‌دار", "همزمان": "هم‌زمان", "زنگزده": "زنگ‌زده",
    "جابهجایی": "جابه‌جایی", "خوابآلود": "خواب‌آلود", "باقیمانده": "باقی‌مانده",
    "برمیگردانند": "برمی‌گردانند", "کوچکتر": "کوچک‌تر", "دسترساند": "دسترس‌اند",
    "وصلاند": "وصل‌اند", "شدهاند": "شده‌اند", "دفترچهاش": "دفترچه‌اش",
    "ثانیهای": "ثانیه‌ای", "سایهای": "سایه‌ای",
}
# Joined forms that Persian writes as one word and that the suffix rule must leave alone.
KEEP = {"بیشتر", "کمتر", "بهترین", "بهتر", "انجام", "انعام", "تمام", "ناتمام", "کلمات",
        "اتفاقات", "پیام", "تلاش", "اختر", "للاقتراحات", "میز", "میزها", "میزهای"}
SUFFIXES = ["های", "ها", "ترین", "تر"]


def word(w):
    if w in WORDS:
        return WORDS[w]
    if w in KEEP or Z in w:
        return w
    out = w
    m = re.match(r"^(ن?می)(.{2,})$", out)
    if m:
        out = m.group(1) + Z + m.group(2)
    for suffix in SUFFIXES:
        stem = out[: -len(suffix)]
        if out.endswith(suffix) and len(stem) >= 2 and stem[-1] in JOINING:
            out = stem + Z + suffix
            break
    return out


def restore(text):
    return re.sub("[\u0621-\u065f\u0670-\u06d3]+", lambda m: word(m.group(0)), text)


if __name__ == "__main__":
    texts = sys.argv[1:] or [line.rstrip("\n") for line in sys.stdin]
    for t in texts:
        print(restore(t))
