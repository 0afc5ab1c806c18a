#!/usr/bin/env bash
# Holds every Chinese text in src/ to a translation: it stands in the first argument of Tr(chinese, english), or
# it is the first of two texts, the second in English, as the members of a Translated are. So no screen can show
# a text in one language only.
set -euo pipefail
cd "$(dirname "$0")/.."

find src -name '*.cpp' -print0 -o -name '*.h' -print0 | xargs -0 perl -CSD -0777 -ne '
  my $literal = qr/(?:\bu8|\bU|\bu|\bL)?"(?:[^"\\\n]|\\.)*"/;
  my $code = $_;
  # Comments say nothing to the player.
  $code =~ s{//[^\n]*|/\*.*?\*/}{" " x length($&)}gse;
  # The same with each literal blanked out, so that brackets and commas can be counted.
  (my $bare = $code) =~ s{$literal}{"\"" . ("x" x (length($&) - 2)) . "\""}ge;

  # The first argument of every Tr(..., ...): there Chinese belongs.
  my @allowed;
  while ($bare =~ /\bTr\(/g) {
    my ($from, $depth) = (pos($bare), 1);
    my $at = $from;
    for (; $at < length $bare; $at++) {
      my $c = substr($bare, $at, 1);
      $depth++ if $c =~ /[([{]/;
      $depth-- if $c =~ /[)\]}]/;
      last if $depth == 0 || ($depth == 1 && $c eq ",");
    }
    push @allowed, [$from, $at];
  }

  my @texts;  # each run of adjacent literals: [start, end, whether it has Chinese, text]
  while ($code =~ /$literal(?:\s*$literal)*/g) {
    my ($start, $end, $text) = ($-[0], $+[0], $&);
    push @texts, [$start, $end, ($text =~ /\p{Script=Han}/ ? 1 : 0), $text];
  }
  TEXT: for my $i (0 .. $#texts) {
    my ($start, $end, $chinese, $text) = @{$texts[$i]};
    next unless $chinese;
    for my $range (@allowed) { next TEXT if $start >= $range->[0] && $end <= $range->[1] }
    my $next = $texts[$i + 1];
    next if $next && !$next->[2] && substr($code, $end, $next->[0] - $end) =~ /\A\s*,\s*\z/;
    my $line = 1 + (substr($code, 0, $start) =~ tr/\n//);
    print "$ARGV:$line: $text is Chinese with no English beside it\n";
    $failed = 1;
  }
  END { exit($failed ? 1 : 0) }
'
