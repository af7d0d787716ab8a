#!/usr/bin/perl
# The naming rules docs/ARCHITECTURE.md gives for members hold in every source file of the project
# (headers, and the classes a .cpp file defines for itself):
# - a member is `m_` + UpperCamelCase, or `m_` + a control's name (a prefix the map lists for a
#   kind of control, then UpperCamelCase: `m_cmdSolve`);
# - a class written in `m_lower` keeps it; the classes that mix the two spellings are exactly
#   those the map lists, and each keeps the `m_lower` members it has (KEPT below): any other
#   member of theirs is `m_` + UpperCamelCase, and a kept name the class no longer has must leave
#   the list, so that it cannot come back unchecked;
# - a control named by its kind (an accessor `cmdSolve()`) is held in `m_` + that name.
# The prefixes and the classes that mix are read from the map, so that the map and the code
# cannot part. Every declarator of a statement counts (`int m_a, m_b;`). A folder below the source
# folder with a map of its own is a tree of its own and is left out: the check's fixtures are such
# trees, each with the kept names it stands on in member-names.kept ("Class: m_a m_b" a line).
# Usage: member-names_test.pl SOURCE-FOLDER
use strict;
use warnings;

my $top = shift or die "usage: $0 SOURCE-FOLDER\n";
my $map = "$top/docs/ARCHITECTURE.md";

# The m_lower members each class that mixes the spellings had when the rule was written.
my %KEPT = (
    CFile => [qw(m_title)],
    CFileText => [qw(m_title m_count)],
    ProblemRun => [qw(m_main m_window m_services m_state m_ended m_movingBack)],
    TemplateBase => [qw(m_templateId)],
    frmSubTopic => [qw(m_services m_returns m_total m_titlePicture m_selectAllPicture m_layout
                       m_limiting m_bulk m_lowered m_focusRow m_rows m_listRows m_dots)],
    frmTestInfo => [qw(m_transport m_probForm m_mode m_loaded m_entries m_kept m_titleLine)],
    frmTopic => [qw(m_services m_titlePicture m_faceOffset m_layout m_offered)],
    frmWeb => [qw(m_problemWindow)],
    frmGraph => [qw(m_main m_problemTemplate m_problemWindow m_title m_titleY m_loaded m_plotting)],
    frmWork => [qw(m_main m_problemTemplate m_problemWindow m_loaded m_columnTwips m_splitOutline
                   m_draggingSplit m_formula)],
);
if (-f "$top/member-names.kept") {
    open(my $kept, '<', "$top/member-names.kept") or die "$top/member-names.kept: $!\n";
    %KEPT = map { /^(\w+):\s*(.*?)\s*$/ ? ($1 => [split ' ', $2]) : () } <$kept>;
    close $kept;
}

my @failures;
sub failed { push @failures, shift; }

# The map's rules: the bullet on members names the classes that mix, the one on controls the
# prefixes.
open(my $fh, '<', $map) or die "$map: $!\n";
my $page = do { local $/; <$fh> };
close $fh;
my ($members) = $page =~ /^- Members `m_`(.*?)^- /ms or die "the map has no bullet on members\n";
my ($mixing) = $members =~ /mix the two \(([^)]*)\)/s or die "the map lists no classes that mix\n";
my %listed = map { $_ => 1 } $mixing =~ /`(\w+)`/g;
my ($controls) = $page =~ /^- A window's controls(.*?)^- /ms
    or die "the map has no bullet on controls\n";
my @prefixes = $controls =~ /`([a-z]{3,5})`/g;
@prefixes or die "the map lists no control prefixes\n";
my $prefix = join('|', @prefixes);
my $control = qr/^m_(?:$prefix)[A-Z0-9]/;

for my $class (sort keys %KEPT) {
    failed("the check keeps members of $class, which the map does not list") unless $listed{$class};
}

# Every header and source file under the source folder, build folders, node modules and trees of
# their own left out.
my @files;
sub walk {
    my $dir = shift;
    opendir(my $dh, $dir) or return;
    for my $entry (sort readdir $dh) {
        next if $entry =~ /^\./ || $entry =~ /^build/ || $entry eq 'node_modules';
        my $path = "$dir/$entry";
        if (-d $path) { walk($path) unless -f "$path/docs/ARCHITECTURE.md"; }
        elsif ($entry =~ /\.(?:h|cpp)$/) { push @files, $path; }
    }
    closedir $dh;
}
walk($top);

# A statement's parts at its own level: the commas inside brackets, braces and template
# arguments do not part it.
sub declarators {
    my $statement = shift;
    my @parts = ('');
    my $nesting = 0;
    for my $c (split //, $statement) {
        if ($c =~ /[([{<]/) { $nesting++; }
        elsif ($c =~ /[)\]}>]/) { $nesting-- if $nesting > 0; }
        elsif ($c eq ',' && $nesting == 0) { push @parts, ''; next; }
        $parts[-1] .= $c;
    }
    return @parts;
}

my (%upper, %lower);    # class -> { member -> where }
# A class as a message names it: a .cpp file's own class is known as "Name in FILE".
sub name { (my $class = shift) =~ s/ in .*//; return $class; }
my $accessors = 0;
for my $file (@files) {
    open(my $in, '<', $file) or die "$file: $!\n";
    my $text = do { local $/; <$in> };
    close $in;
    (my $where = $file) =~ s/^\Q$top\E\///;
    # A class defined in a .cpp file is that file's own: another file's class of the same name is
    # another class.
    my $own = $where =~ /\.cpp$/ ? " in $where" : '';
    $text =~ s{/\*.*?\*/}{ }gs;
    $text =~ s{//[^\n]*}{}g;
    $text =~ s{"(?:\\.|[^"\\\n])*"}{""}g;
    $text =~ s{^\s*#[^\n]*}{}gm;

    # A control named by its kind, which an accessor returns (or one of an array of them), is
    # held in m_ + its name.
    while ($text =~ /\*\s*((?:$prefix)[A-Z0-9]\w*)\s*\([^()]*\)\s*(?:const\s*)?\{\s*return\s+(m_\w+)(?:\.at\([^;]*\)|\[[^;]*\])?\s*;/g) {
        $accessors++;
        failed("$where: $1() returns $2, not m_$1") if $2 ne "m_$1";
    }

    # The members a class declares: statements at the class's own brace depth.
    my @classes;    # [name, depth]
    my $depth = 0;
    my $statement = '';
    for my $c (split //, $text) {
        my $inClass = @classes && $depth == $classes[-1][1];
        if ($c eq '{') {
            $depth++;
            if ($inClass || !@classes) {
                if ($statement =~ /\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)(?:\s+final)?\s*(?::[^;{]*)?$/s) {
                    push @classes, ["$1$own", $depth];
                    $statement = '';
                    next;
                }
            }
            # Outside every class a statement ends at a brace as at a semicolon.
            $statement = @classes ? $statement . $c : '';
        } elsif ($c eq '}') {
            $depth--;
            if (@classes && $depth < $classes[-1][1]) {
                pop @classes;
                $statement = '';
                next;
            }
            $statement = @classes ? $statement . $c : '';
            # The end of an inline function's body ends its statement.
            $statement = '' if @classes && $depth == $classes[-1][1];
        } elsif ($c eq ';' && $inClass) {
            my $s = $statement;
            $s =~ s/^\s*(?:(?:public|private|protected)\s*:\s*)*//;
            for my $part (declarators($s)) {
                next unless $part =~ /^(.*?)\b(m_\w+)\s*(?:\[[^\]]*\]\s*)*(?:=.*|\{.*\})?\s*$/s
                    && $1 !~ /[=(]\s*$/;
                my ($member, $class) = ($2, $classes[-1][0]);
                if ($member =~ $control || $member =~ /^m_[A-Z]/) {
                    $upper{$class}{$member} = $where unless $member =~ $control;
                } elsif ($member =~ /^m_[a-z]/) {
                    $lower{$class}{$member} = $where;
                } else {
                    failed("$where: ${\ name($class)}::$member is neither m_ + UpperCamelCase nor m_lower");
                }
            }
            $statement = '';
        } elsif ($c eq ';' && !@classes) {
            $statement = '';
        } else {
            $statement .= $c;
        }
    }
}

for my $class (sort keys %lower) {
    next unless $upper{$class};
    unless ($listed{$class}) {
        my @members = sort keys %{$lower{$class}};
        failed("$lower{$class}{$members[0]}: ${\ name($class)} mixes m_Upper and m_lower (@members), and "
            . "the map does not list it");
        next;
    }
    my %kept = map { $_ => 1 } @{$KEPT{$class} // []};
    for my $member (sort keys %{$lower{$class}}) {
        next if $kept{$member};
        failed("$lower{$class}{$member}: $class\::$member, added to a class that mixes the two "
            . "spellings, is not m_ + UpperCamelCase");
    }
}
for my $class (sort keys %KEPT) {
    for my $member (@{$KEPT{$class}}) {
        failed("the check keeps $class\::$member, which $class no longer has: a kept name left "
            . "on the list would let it come back unchecked") unless $lower{$class}{$member};
    }
}
for my $class (sort keys %listed) {
    failed("the map lists $class among the classes that mix, but it does not")
        unless $lower{$class} && $upper{$class};
}

# The two spellings' counts, as the map quotes them (controls aside).
my ($uppers, $lowers) = (0, 0);
$uppers += keys %{$upper{$_}} for keys %upper;
$lowers += keys %{$lower{$_}} for keys %lower;
printf "checked %d files: %d classes with members (%d members m_Upper, %d m_lower), %d control"
    . " accessors, prefixes %s\n", scalar(@files), scalar(keys %{{%lower, %upper}}), $uppers,
    $lowers, $accessors, join(' ', @prefixes);
print "FAILED: $_\n" for @failures;
exit(@failures ? 1 : 0);
