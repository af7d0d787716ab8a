#!/usr/bin/perl
# In a unity build the files of a batch share one translation unit, so every source file keeps
# its own helpers where another file's cannot merge with them: each anonymous namespace stands
# directly inside a namespace named for the file (not in `marovin` or `marovin::test`, which
# every file shares), and no function or constant is `static` in a shared namespace, save the few
# that call Q_INIT_RESOURCE (which may not stand inside a namespace). A folder below the source folder
# with a map of its own (docs/ARCHITECTURE.md) is a tree of its own and is left out.
# Usage: own-namespaces_test.pl SOURCE-FOLDER
use strict;
use warnings;

my $top = shift or die "usage: $0 SOURCE-FOLDER\n";
my @files;
sub walk {
    my $dir = shift;
    opendir(my $dh, $dir) or return;
    for my $entry (sort readdir $dh) {
        next if $entry =~ /^\./ || $entry =~ /^build/ || $entry eq 'node_modules';
        my $path = "$dir/$entry";
        if (-d $path) { walk($path) unless $path ne $top && -f "$path/docs/ARCHITECTURE.md"; }
        elsif ($entry =~ /\.cpp$/) { push @files, $path; }
    }
    closedir $dh;
}
walk($top);

my @failures;
my $blocks = 0;
for my $file (@files) {
    open(my $in, '<', $file) or die "$file: $!\n";
    my @lines = <$in>;
    close $in;
    (my $where = $file) =~ s/^\Q$top\E\///;
    my $outer = '';    # the last namespace opened on a line of its own
    for my $i (0 .. $#lines) {
        my $line = $lines[$i];
        if ($line =~ /^namespace \{/) {
            $blocks++;
            push @failures, sprintf("%s:%d: an anonymous namespace in %s, which other files share",
                                    $where, $i + 1, $outer || 'the global namespace')
                if $outer eq '' || $outer =~ /^(?:marovin|marovin::test|test)$/;
        }
        $outer = $1 if $line =~ /^namespace ([\w:]+) \{/;
        $outer = '' if $line =~ /^} \/\/ namespace ([\w:]+)\s*$/ && $1 eq $outer;
        if ($line =~ /^static\b/ && ($outer eq '' || $outer =~ /^(?:marovin|marovin::test|test)$/)
            && join('', @lines[$i .. min($i + 3, $#lines)]) !~ /Q_INIT_RESOURCE/) {
            push @failures, "$where:" . ($i + 1) . ": a static declaration in "
                . ($outer || 'the global namespace') . ", which other files share";
        }
    }
}
sub min { return $_[0] < $_[1] ? $_[0] : $_[1]; }

printf "checked %d source files, %d anonymous namespaces\n", scalar(@files), $blocks;
print "FAILED: $_\n" for @failures;
exit(@failures ? 1 : 0);
