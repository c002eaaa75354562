/*
 * Draws the help and rules pages as pixmaps. Each page's fixed text is a list of blocks, which Lay
 * paints top to bottom on a white picture of that page's size. PagePicture keeps the pictures per
 * page and ratio, and while painting it records how far down the text reached; PageTextBottom asks
 * for the picture first, then reads that value back. The tip window's light bulb is painted from
 * shapes into a 32 × 32 picture.
 */
#include "resources/PagePictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "resources/ArtPaint.h"

namespace holdem::art {

namespace {

// A page is a column of blocks: a title, headings, paragraphs and rows of a
// term beside its explanation.
enum class Kind { Title, Heading, Text, Row };

// text is the title, heading, paragraph or row term; only rows read detail.
struct Block {
  Kind kind;
  const char* text;
  const char* detail = "";  // a row's explanation
};

// size is the picture size in logical pixels; Lay wraps text to its width less both margins.
struct PageText {
  QSize size;
  int termWidth;  // the term column of the rows
  std::vector<Block> blocks;
};

// Indexed by the Page value, so the array order must follow Help1, Help2, Rules1, Rules2. The last
// page gets a 104-pixel term column for the longer hand names, against 70 on the others.
const PageText& Content(Page page) {
  static const std::array<PageText, 4> pages = {{
      {{401, 478},
       70,
       {
           {Kind::Title, "How to Play"},
           {Kind::Heading, "Starting a New Game"},
           {Kind::Text,
            "Choose File > New. Pick a Single Table game against seven computer players, or a "
            "Tournament of 80, 200 or 1000 players seated eight to a table. Choose the game "
            "speed and type your name: every player starts with $10,000 and the first hand is "
            "dealt at once."},
           {Kind::Heading, "Resuming a Saved Game"},
           {Kind::Text,
            "Choose File > Open and pick a saved game (.sgf). Play resumes with the next hand."},
           {Kind::Heading, "Saving"},
           {Kind::Text,
            "Between hands, File > Save keeps the game in its file and Save As asks for a new "
            "name. New and Exit offer to save a game that is not finished."},
           {Kind::Heading, "Betting"},
           {Kind::Text, "When it is your turn the action buttons appear beside your cards:"},
           {Kind::Row, "Check", "stay in without betting, when there is nothing to call."},
           {Kind::Row, "Call", "put in what it takes to match the high bet."},
           {Kind::Row, "Bet/Raise", "open the betting, or raise it: type the amount, press OK."},
           {Kind::Row, "Fold", "give up the hand and the chips you have put in."},
           {Kind::Text,
            "This is no limit: bet anything up to all your chips, in steps of $100. Your "
            "opponents raise at most once in each betting round. Bet Max fills in the most "
            "you can bet."},
           {Kind::Heading, "The Next Hand"},
           {Kind::Text, "When a hand is over, press Deal to play the next one."},
           {Kind::Heading, "Pot Breakdown"},
           {Kind::Text, "Click the pot to see what each player has put into the hand."},
       }},
      {{397, 425},
       70,
       {
           {Kind::Title, "Keeping Track"},
           {Kind::Heading, "Standings"},
           {Kind::Text,
            "Tourney > Standings, or the Standings button between hands, lists the whole field: "
            "the players still in by their chips, then those knocked out by finishing place. "
            "Your own row is shown in yellow; when it is on another page, it is pinned below "
            "the list."},
           {Kind::Heading, "The Casino Floor"},
           {Kind::Text,
            "Tourney > View Floor, or the View Floor button, shows every table of the "
            "tournament, room by room, with the number of players remaining. Each seat has its "
            "colour: you, the other players, empty seats and the chip leader. Click a seat to "
            "see that player's name and chips."},
           {Kind::Heading, "The Rules"},
           {Kind::Text,
            "Help > Hold'em Rules explains how the game is played, from the blinds to the "
            "showdown and the ranking of hands."},
           {Kind::Heading, "Sound"},
           {Kind::Text,
            "Settings > Sound turns the sounds of the table on and off. Your choice is kept "
            "for the next time you play."},
           {Kind::Heading, "Game Speed"},
           {Kind::Text,
            "Choose how fast the cards come and the players act in the New Game window, or at "
            "any time from Settings > Speed..."},
           {Kind::Row, "Fast", "for the seasoned player."},
           {Kind::Row, "Medium", "the usual pace."},
           {Kind::Row, "Slow", "time to watch every move."},
       }},
      {{406, 365},
       70,
       {
           {Kind::Title, "No-Limit Texas Hold'em"},
           {Kind::Heading, "Object of the Game"},
           {Kind::Text,
            "Win chips: hold the best hand when the cards are shown, or bet so that everybody "
            "else folds. In a tournament the last player with chips wins."},
           {Kind::Heading, "The Button and the Blinds"},
           {Kind::Text,
            "The dealer button moves on one player each hand. The next player puts in the small "
            "blind and the one after him the large blind, twice the small. The blinds rise as "
            "players are knocked out."},
           {Kind::Heading, "Hole Cards and the First Round"},
           {Kind::Text,
            "Everyone gets two cards face down. The player after the large blind acts first: "
            "call, raise or fold. Bets and raises are in multiples of $100, up to all your "
            "chips. Your opponents raise at most once in a betting round."},
           {Kind::Heading, "The Flop"},
           {Kind::Text,
            "Three cards are dealt face up in the middle: they belong to every hand. A round of "
            "betting follows, from the first player after the button."},
           {Kind::Heading, "The Turn"},
           {Kind::Text, "A fourth card is dealt face up, and another round of betting follows."},
       }},
      {{402, 407},
       104,
       {
           {Kind::Title, "The Showdown"},
           {Kind::Heading, "The River"},
           {Kind::Text,
            "The fifth card is dealt and the last round is bet. Then the cards are shown: each "
            "player makes his best five-card hand from seven."},
           {Kind::Heading, "Ranking of Hands, Best First"},
           {Kind::Row, "Royal Flush", "A K Q J 10 of one suit"},
           {Kind::Row, "Straight Flush", "five in sequence, of one suit"},
           {Kind::Row, "Four of a Kind", "four cards of one rank"},
           {Kind::Row, "Full House", "three of a kind and a pair"},
           {Kind::Row, "Flush", "five cards of one suit"},
           {Kind::Row, "Straight", "five in sequence; an ace is high or low"},
           {Kind::Row, "Three of a Kind", "three cards of one rank"},
           {Kind::Row, "Two Pair", "two pairs of different ranks"},
           {Kind::Row, "One Pair", "two cards of one rank"},
           {Kind::Row, "High Card", "none of these; ace high is the best"},
           {Kind::Heading, "All In, Side Pots and Split Pots"},
           {Kind::Text,
            "A player who has put in all his chips is all in: he can win from each player only "
            "as much as he put in. The rest makes side pots for those who bet more. Equal hands "
            "share a pot; odd $100 chips go to the winners in playing order."},
           {Kind::Heading, "Out, Moved, Won"},
           {Kind::Text,
            "A player with no chips is out. Players are moved to even up the tables until the "
            "final table. The last player with chips wins."},
       }},
  }};
  return pages[static_cast<int>(page)];
}

// Used on both sides, so the text column is the page width less 24.
constexpr int kMargin = 12;
const QColor kInk(28, 28, 36);
const QColor kNavy(0, 0, 128);

// Paints the blocks down the page; returns where the text ends.
int Lay(const PageText& page, QPainter& painter) {
  const QFont title = PixelFont("Bookman Old Style", 19, true);
  const QFont heading = PixelFont("Arial", 12.5, true);
  const QFont body = PixelFont("Arial", 11.5);
  const QFont term = PixelFont("Arial", 11.5, true);
  const int width = page.size.width() - 2 * kMargin;
  // y is the top of the next block, in pixels from the top of the picture. previous remembers the
  // last block's kind, so a paragraph after a row gets 3 extra pixels.
  int y = 8;
  Kind previous = Kind::Title;
  // Draws text in a box from y down; returns its height.
  const auto put = [&](const QFont& font, const QColor& color, int x, int w, const QString& text) {
    // The box is 10000 pixels high so that only its width limits the text. The same flags are used
    // to measure the wrapped height that put returns.
    const QRect box(x, y, w, 10000);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, flags, text);
    return QFontMetrics(font).boundingRect(box, flags, text).height();
  };
  for (const Block& b : page.blocks) {
    switch (b.kind) {
      case Kind::Title:
        // The title is followed by a 3-pixel gap and a 2-pixel red rule across the column. y then
        // moves 6 past the rule's top, which leaves 4 pixels under it.
        y += put(title, kNavy, kMargin, width, b.text) + 3;
        painter.fillRect(kMargin, y, width, 2, QColor(160, 20, 30));
        y += 6;
        break;
      case Kind::Heading:
        // Four pixels go above each heading and one below it.
        y += 4;
        y += put(heading, kNavy, kMargin, width, b.text) + 1;
        break;
      case Kind::Text:
        if (previous == Kind::Row) y += 3;
        y += put(body, kInk, kMargin, width, b.text) + 1;
        break;
      case Kind::Row: {
        // Rows are indented 8 pixels. On the first page the term starts at x 20 and the detail at
        // 20 + 70 = 90, with 377 − (90 − 12) = 299 pixels to wrap in. Each row is as tall as the
        // taller of its two columns.
        const int x = kMargin + 8;
        const int termHeight = put(term, kInk, x, page.termWidth, b.text);
        const int detailX = x + page.termWidth;
        y += std::max(termHeight, put(body, kInk, detailX, width - (detailX - kMargin), b.detail));
        break;
      }
    }
    previous = b.kind;
  }
  // y after the last block is the bottom of the text, which PagePicture stores as textBottom.
  return y;
}

// pictures holds one page's pixmaps by ratio. textBottom is the text bottom that Lay returned the
// last time the page was painted, 0 before that.
struct Drawing {
  std::map<qreal, QPixmap> pictures;
  int textBottom = 0;
};

Drawing& PageDrawing(Page page) {
  // One Drawing per Page value, indexed like Content.
  static std::array<Drawing, 4> drawings;
  return drawings[static_cast<int>(page)];
}

// Declared here so that LightBulb, outside the anonymous namespace, can name it; the body follows
// in the namespace reopened below.
QPixmap PaintLightBulb(qreal ratio);

}  // namespace

// The paint callback captures this page's Drawing by reference, so textBottom is written whenever
// a picture of the page is painted, at any ratio. The page is filled white first because Lay draws
// only the text and the title rule.
const QPixmap& PagePicture(Page page, qreal ratio) {
  Drawing& d = PageDrawing(page);
  return AtRatio(d.pictures, ratio, [&](qreal r) {
    const PageText& text = Content(page);
    return Drawn(text.size.width(), text.size.height(), r, [&](QPainter& p) {
      p.fillRect(QRect(QPoint(0, 0), text.size), Qt::white);
      d.textBottom = Lay(text, p);
    });
  });
}

int PageTextBottom(Page page) {
  // textBottom is set only by painting, so a picture at the default ratio is requested first.
  PagePicture(page);  // laid out as it is drawn
  return PageDrawing(page).textBottom;
}

const QPixmap& LightBulb(qreal ratio) { return DrawnOnce<PaintLightBulb>(ratio); }

namespace {

// Seven rays at 30-degree steps about (16, 12) reach from 11.5 to 14.5 out, clear of the glass,
// whose radius is 7.5 round (16, 11).
QPixmap PaintLightBulb(qreal ratio) {
  return Drawn(32, 32, ratio, [](QPainter& p) {
    // Rays round the glass.
    p.setPen(QPen(QColor(230, 170, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(16, 12);
    for (int i = 0; i < 7; ++i) {
      p.save();
      p.translate(c);
      // With y pointing down, i = 0 gives −180 degrees (left), i = 3 gives −90 (straight up) and i
      // = 6 gives 0 (right), so the rays fan over the top.
      p.rotate(-90 + (i - 3) * 30);
      p.drawLine(QPointF(11.5, 0), QPointF(14.5, 0));
      p.restore();
    }
    // The glass, lit from the upper left.
    QPainterPath glass;
    glass.addEllipse(QRectF(8.5, 3.5, 15, 15));
    QPainterPath neck;
    neck.moveTo(11, 15.5);
    neck.quadTo(12.5, 19, 12.5, 22);
    neck.lineTo(19.5, 22);
    neck.quadTo(19.5, 19, 21, 15.5);
    neck.closeSubpath();
    // The union gives globe and neck one outline and one gradient, with no stroke where they join.
    glass = glass.united(neck);
    // The gradient's centre is up and to the left of the globe's centre at (16, 11), and its
    // radius of 11 spans the globe, so the glass darkens towards the lower right.
    QRadialGradient light(QPointF(13.5, 8.5), 11);
    light.setColorAt(0.0, QColor(255, 255, 235));
    light.setColorAt(0.5, QColor(255, 236, 110));
    light.setColorAt(1.0, QColor(240, 190, 20));
    p.setBrush(light);
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.drawPath(glass);
    // The filament.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 90, 0), 1));
    QPainterPath filament;
    filament.moveTo(14, 21);
    filament.lineTo(14, 15);
    filament.cubicTo(14, 12, 18, 12, 18, 15);
    filament.lineTo(18, 21);
    p.drawPath(filament);
    // The screw base.
    QLinearGradient metal(QPointF(12, 0), QPointF(20, 0));
    metal.setColorAt(0.0, QColor(120, 120, 128));
    metal.setColorAt(0.45, QColor(225, 225, 232));
    metal.setColorAt(1.0, QColor(100, 100, 108));
    p.setBrush(metal);
    p.setPen(QPen(QColor(70, 70, 78), 0.8));
    p.drawRoundedRect(QRectF(12, 22, 8, 6), 1.2, 1.2);
    // Two grooves at y 24 and 26 mark the screw thread, then a small dark contact goes at the
    // bottom.
    p.drawLine(QPointF(12.5, 24), QPointF(19.5, 24));
    p.drawLine(QPointF(12.5, 26), QPointF(19.5, 26));
    p.setBrush(QColor(70, 70, 78));
    p.drawEllipse(QRectF(14, 27.5, 4, 3));
  });
}

}  // namespace

}  // namespace holdem::art
